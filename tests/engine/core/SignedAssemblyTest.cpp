/*
 * Checks that SignedAssembly::Open accepts the library the build has signed and refuses altered
 * copies of it. The fixture reads the signed bytes and the hex public key from the asset folders,
 * and both tests pass them to Open. A refusal must also give its reason through the error string.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/core/SignedAssembly.h"
#include "engine/web/Digest.h"
#include "TestPaths.h"

using namespace eng;

namespace {

// The build signs the game library into the build's assets with the development key;
// the packaged settings carry its public half.
struct BuiltAssembly : ::testing::Test {
  // A missing file becomes an empty string, which the first assertion of each test catches.
  std::string bytes = AssetPaths::ReadFile(std::string(BUBBLES_GEN_ASSETS_DIR) + "/Dll/Game.bytes").value_or("");
  std::string key = [] {
    auto text = AssetPaths::ReadFile(std::string(BUBBLES_ASSETS_DIR) + "/Config/AppSettings.json").value_or("{}");
    return Digest::FromHex(nlohmann::json::parse(text).value("gameAssemblyKey", "")).value_or("");
  }();
};

TEST_F(BuiltAssembly, TheSignedGameLibraryOpensWithTheSettingsKey) {
  ASSERT_FALSE(bytes.empty());
  std::string error;
  auto payload = SignedAssembly::Open(bytes, key, &error);
  ASSERT_TRUE(payload) << error;
  // The ELF magic starts with the byte 0x7F, so the letters are read from offset 1.
  EXPECT_EQ(payload->substr(1, 3), "ELF");
}

TEST_F(BuiltAssembly, TamperedUnsignedOrWronglyKeyedBytesAreRefused) {
  ASSERT_FALSE(bytes.empty());
  std::string tampered = bytes;
  tampered[tampered.size() / 2] ^= 0x01;
  std::string otherKey = key;
  otherKey[0] ^= 0x01;
  struct Case {
    // These are views, so the strings they refer to must outlive the table.
    std::string_view bytes, key;
    const char* reason;
  };
  // The second row cuts off the leading kMagic.size() bytes, so the marker is gone while the rest
  // is unchanged.
  const Case cases[] = {
      {tampered, key, "signature does not match"},
      {std::string_view(bytes).substr(SignedAssembly::kMagic.size()), key, "not signed"},
      {bytes, otherKey, "signature does not match"},
      {bytes, "", "no valid public key"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SignedAssembly::Open(c.bytes, c.key, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
