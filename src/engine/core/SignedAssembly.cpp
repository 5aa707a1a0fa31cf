/*
 * Splits signed bytes into magic line, signature and library, and hands out the library only after
 * its signature verifies. The result is a view into the caller's bytes, which must outlive it.
 */
#include "engine/core/SignedAssembly.h"

#include "engine/web/Digest.h"

namespace eng {

std::optional<std::string_view> SignedAssembly::Open(std::string_view signedBytes, std::string_view publicKey,
                                                     std::string* error) {
  auto fail = [&](const char* why) -> std::optional<std::string_view> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (publicKey.size() != 32) return fail("no valid public key for the game assembly in the settings");
  // The size test comes first so the cuts below stay in range: 19 bytes of magic and 64 of
  // signature put the library at offset 83.
  if (signedBytes.size() < kMagic.size() + 64 || signedBytes.substr(0, kMagic.size()) != kMagic)
    return fail("the game assembly is not signed");
  std::string_view sig = signedBytes.substr(kMagic.size(), 64);
  std::string_view payload = signedBytes.substr(kMagic.size() + 64);
  if (!Digest::VerifyEd25519(publicKey, payload, sig)) return fail("the game assembly's signature does not match");
  return payload;
}

}  // namespace eng
