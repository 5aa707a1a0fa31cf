#pragma once
// The signed form of game-library bytes: a magic line, the Ed25519 signature of the
// library (64 bytes), then the library. Bytes are used only when the signature checks.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class SignedAssembly {
 public:
  static constexpr std::string_view kMagic = "BUBBLES-ASSEMBLY-1\n";
  // The library bytes when `signedBytes` carry a valid signature under the raw 32-byte
  // public key; nullopt (with the reason in `error`) otherwise.
  static std::optional<std::string_view> Open(std::string_view signedBytes, std::string_view publicKey,
                                              std::string* error = nullptr);
};

}  // namespace eng
