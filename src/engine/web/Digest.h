#pragma once
// Digests and signatures of content: SHA-256 of bytes and files, Ed25519 verification.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Digest {
 public:
  // Lower-case hexadecimal SHA-256.
  static std::string Sha256Hex(std::string_view bytes);
  // nullopt when the file cannot be read.
  static std::optional<std::string> Sha256OfFile(const std::string& path);
  // Lower-case hexadecimal MD5, for peers that still name files by it.
  static std::string Md5Hex(std::string_view bytes);
  // Whether signature (64 raw bytes) signs message under the raw 32-byte public key.
  static bool VerifyEd25519(std::string_view publicKey, std::string_view message, std::string_view signature);
  static std::optional<std::string> FromHex(std::string_view hex);
  static std::string ToHex(std::string_view bytes);
};

}  // namespace eng
