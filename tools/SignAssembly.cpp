// Signs a game library for interpreted mode: writes MAGIC, the Ed25519 signature of the
// library bytes (64 bytes), then the bytes.
//   sign_assembly PRIVATE_KEY.pem INPUT OUTPUT
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/SignedAssembly.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: sign_assembly PRIVATE_KEY.pem INPUT OUTPUT\n");
    return 2;
  }
  FILE* kf = std::fopen(argv[1], "rb");
  if (!kf) {
    std::fprintf(stderr, "sign_assembly: cannot read %s\n", argv[1]);
    return 1;
  }
  // With no callback given, OpenSSL asks for the passphrase of an encrypted key on the terminal.
  EVP_PKEY* key = PEM_read_PrivateKey(kf, nullptr, nullptr, nullptr);
  std::fclose(kf);
  if (!key) {
    std::fprintf(stderr, "sign_assembly: %s is not a private key\n", argv[1]);
    return 1;
  }
  std::ifstream in(argv[2], std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The buffer iterators leave the stream's state alone, so this catches a file that could not be
  // opened; an empty file passes.
  if (!in && !in.eof()) {
    std::fprintf(stderr, "sign_assembly: cannot read %s\n", argv[2]);
    return 1;
  }
  unsigned char sig[64];
  size_t sigLen = sizeof sig;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  // Ed25519 takes no separate digest, hence the null, and signs the whole library in a single
  // call.
  bool ok = EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
            EVP_DigestSign(ctx, sig, &sigLen, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == 1;
  EVP_MD_CTX_free(ctx);
  EVP_PKEY_free(key);
  if (!ok || sigLen != 64) {
    std::fprintf(stderr, "sign_assembly: signing failed\n");
    return 1;
  }
  std::filesystem::create_directories(std::filesystem::path(argv[3]).parent_path());
  std::string tmp = std::string(argv[3]) + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << eng::SignedAssembly::kMagic;
    // Raw bytes of fixed length, so a reader finds the library 64 bytes after the end of the
    // magic.
    out.write(reinterpret_cast<const char*>(sig), 64);
    out << bytes;
    if (!out) {
      std::fprintf(stderr, "sign_assembly: cannot write %s\n", tmp.c_str());
      return 1;
    }
  }
  // The block above has closed the stream, so buffered bytes are handed over before the file takes
  // its final name.
  std::filesystem::rename(tmp, argv[3]);
  return 0;
}
