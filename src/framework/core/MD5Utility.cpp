/*
 * Hashes a file with OpenSSL's MD5 in 64 KiB pieces, so memory use does not grow with the file.
 */
#include "framework/core/MD5Utility.h"

#include <openssl/evp.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/web/Digest.h"

namespace Game::Framework {

std::optional<std::string> MD5Utility::GetMD5HashFromFile(const std::string& filename) {
  std::ifstream in(filename, std::ios::binary);
  if (!in) {
    eng::Log::Warning("错误信息：cannot open " + filename);
    return std::nullopt;
  }
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
  char buffer[65536];
  // The last, short read fails but still delivers bytes, hence the gcount test: 70,000 bytes
  // arrive as 65,536 and then 4,464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    EVP_DigestUpdate(ctx, buffer, static_cast<size_t>(in.gcount()));
  // Reaching the end sets only eof and fail; bad means a real read error.
  bool failed = in.bad();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx, digest, &len);
  EVP_MD_CTX_free(ctx);
  if (failed) {
    eng::Log::Warning("错误信息：cannot read " + filename);
    return std::nullopt;
  }
  return eng::Digest::ToHex(std::string_view(reinterpret_cast<char*>(digest), len));
}

}  // namespace Game::Framework
