// Publishes a content folder for the content update: copies its files into OUT_DIR, writes
// the index "catalog.json" (name, size, SHA-256 of every file) and "catalog.sig" (the
// index's Ed25519 signature in hex). OUT_DIR is what the content server serves under
// <packageUrl>/<platform>/. With --version, also writes "version.manifest" there.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/web/Digest.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: publish_content [--version X.Y.Z --package-url URL] PRIVATE_KEY.pem CONTENT_DIR OUT_DIR\n"
    "  Copies every file under CONTENT_DIR into OUT_DIR and signs the index of them with the\n"
    "  Ed25519 key. Serve OUT_DIR as <packageUrl>/<platform>/ (\"Linux\", \"Android\"...).\n"
    "  --version and --package-url also write OUT_DIR/version.manifest.\n";

// The tool's own outputs are never content.
bool Reserved(const std::string& name) {
  // Names are relative to the content folder, so "sub/catalog.json" is still ordinary content.
  return name == "catalog.json" || name == "catalog.sig" || name == "version.manifest";
}

// Returns 1 so that main can report and leave in one statement; usage errors return 2 instead.
int Fail(const std::string& message) {
  std::fprintf(stderr, "publish_content: %s\n", message.c_str());
  return 1;
}

// Writes a sibling ".tmp" and renames it over the target, so a failed write leaves the old file as
// it was. An error from creating the folder is not checked here, because opening the file then
// fails.
bool Write(const fs::path& p, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(p.parent_path(), ec);
  fs::path tmp = p;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered bytes out now, so that a full disk is noticed before the rename.
    if (!(out << bytes) || !out.flush()) return false;
  }
  fs::rename(tmp, p, ec);
  return !ec;
}

// An empty file gives an empty string; nullopt means that the file could not be opened.
std::optional<std::string> Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> SignHex(const std::string& keyFile, const std::string& message) {
  FILE* kf = std::fopen(keyFile.c_str(), "rb");
  if (!kf) return std::nullopt;
  EVP_PKEY* key = PEM_read_PrivateKey(kf, nullptr, nullptr, nullptr);
  std::fclose(kf);
  if (!key) return std::nullopt;
  unsigned char sig[64];
  size_t len = sizeof sig;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  // Ed25519 does its own hashing, so the digest argument stays null and the message must be signed
  // in one call.
  bool ok = EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key) == 1 &&
            EVP_DigestSign(ctx, sig, &len, reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
  EVP_MD_CTX_free(ctx);
  EVP_PKEY_free(key);
  // The buffer size also filters key types: a 2048-bit RSA signature needs 256 bytes, for example,
  // and is refused.
  if (!ok || len != 64) return std::nullopt;
  return eng::Digest::ToHex(std::string_view(reinterpret_cast<char*>(sig), len));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string version, packageUrl;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    // An option given last, without a value, falls through to the next branch and prints the
    // usage.
    if ((args[i] == "--version" || args[i] == "--package-url") && i + 1 < args.size()) {
      std::string& option = args[i] == "--version" ? version : packageUrl;
      option = args[++i];
    } else if (args[i] == "--help" || args[i].starts_with("--")) {
      std::fputs(kUsage, stderr);
      return 2;
    } else {
      positional.push_back(args[i]);
    }
  }
  // The two options are valid only together, which lets the manifest step test the version alone.
  if (positional.size() != 3 || version.empty() != packageUrl.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string& keyFile = positional[0];
  std::error_code ec;
  // Resolves links and ".." for the containment check below, and accepts an output folder that
  // does not exist yet.
  fs::path content = fs::weakly_canonical(positional[1], ec);
  fs::path out = fs::weakly_canonical(positional[2], ec);
  if (!fs::is_directory(content)) return Fail(positional[1] + " is not a folder");
  auto rel = out.lexically_relative(content);
  // For content /a/c, the output /a/c/out becomes "out" and is refused, while /a/out becomes
  // "../out" and passes. An output inside the content would be picked up as content by a later
  // run.
  if (out == content || (!rel.empty() && *rel.begin() != "..")) return Fail("OUT_DIR may not lie inside CONTENT_DIR");

  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(content, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path());
  if (ec) return Fail("cannot list " + content.string() + ": " + ec.message());
  // Directory order is unspecified; sorting gives the same content the same index bytes, and
  // therefore the same signature.
  std::sort(files.begin(), files.end());

  nlohmann::json list = nlohmann::json::array();
  for (const auto& file : files) {
    // Forward slashes on every platform, since the name goes into the index.
    std::string name = file.lexically_relative(content).generic_string();
    if (Reserved(name)) {
      std::fprintf(stderr, "publish_content: %s skipped: the tool writes that file itself\n", name.c_str());
      continue;
    }
    auto bytes = Read(file);
    if (!bytes) return Fail("cannot read " + file.string());
    if (!Write(out / name, *bytes)) return Fail("cannot write " + (out / name).string());
    // Size and hash come from the bytes just written, not from a second read of a file that may
    // have changed.
    list.push_back({{"name", name}, {"size", bytes->size()}, {"sha256", eng::Digest::Sha256Hex(*bytes)}});
  }
  std::string index = nlohmann::json{{"files", list}}.dump(1);
  // The signature covers this exact string, so reformatting catalog.json afterwards would
  // invalidate it.
  auto signature = SignHex(keyFile, index);
  if (!signature) return Fail("cannot sign with " + keyFile + ": not an Ed25519 private key");
  // Comes after the copies, so a new index does not list files that are still to be written. A key
  // that cannot sign leaves the old index in place.
  if (!Write(out / "catalog.json", index) || !Write(out / "catalog.sig", *signature + "\n"))
    return Fail("cannot write the index into " + out.string());
  if (!version.empty() &&
      !Write(out / "version.manifest", nlohmann::json{{"packageUrl", packageUrl}, {"version", version}}.dump(1)))
    return Fail("cannot write " + (out / "version.manifest").string());
  std::printf("published %zu files into %s\n", list.size(), out.string().c_str());
  return 0;
}
