/*
 * Exercises reading and writing of protobuf files in both directions against the protoc
 * command-line tool, so the format is confirmed by a second implementation and not just by our own
 * round trip. The same record exists twice, as a message built in code and as protoc text, and the
 * two must be changed together. The later tests cover replacement of a longer file and failures,
 * where an error has to be thrown and the previous file has to survive. Each test works in its own
 * temporary folder.
 */
#include <gtest/gtest.h>
#include <google/protobuf/util/message_differencer.h>

#include <filesystem>

#include "utilities/data/TestRecords.pb.h"
#include "support/TempDir.h"
#include "utilities/support/UtilityTest.h"
#include "utilities/proto/ProtoUtility.h"

namespace Game::Utilities {
namespace {

using bubbles::test::PlayerRecord;
using google::protobuf::util::MessageDifferencer;

PlayerRecord Sample() {
  PlayerRecord r;
  r.set_id(42);
  // Two non-ASCII characters of three UTF-8 bytes each; the text form below spells the same six
  // bytes as octal escapes.
  r.set_name("\u6c34\u6bcd Kit");
  r.add_scores(7);
  // Does not fit in 32 bits, so narrowing the scores anywhere on the way would change the value.
  r.add_scores(-9000000000LL);
  r.set_ratio(0.25);
  auto* pet = r.add_pets();
  pet->set_baseid(3);
  pet->set_level(17);
  return r;
}

// With mode "encode" the tool turns text into binary, with "decode" binary into text; the data
// passes through shell redirection.
std::string Protoc(const std::string& mode, const std::string& in, const std::string& out) {
  return "protoc --" + mode + "=bubbles.test.PlayerRecord -I " + BUBBLES_TEST_DATA_DIR + " " +
         utest::DataPath("TestRecords.proto") + " < " + in + " > " + out;
}

// Serves as input for encoding and as the exact expected output of decoding, so field order,
// indentation, escapes and the final newline all matter.
const char* kSampleText =
    "id: 42\nname: \"\\346\\260\\264\\346\\257\\215 Kit\"\nscores: 7\nscores: -9000000000\nratio: 0.25\n"
    "pets {\n  baseId: 3\n  level: 17\n}\n";

TEST(ProtoUtility, FilesOfProtocReadBackAndOursDecodeInProtoc) {
  test::TempDir dir;
  const std::string text = dir.str() + "/sample.txt";
  const std::string encoded = dir.str() + "/from_protoc.bin";
  utest::WriteFile(text, kSampleText);
  ASSERT_EQ(utest::Run(Protoc("encode", text, encoded)), 0);

  const PlayerRecord typed = ProtoUtility::FileToProtoData<PlayerRecord>(encoded);
  EXPECT_TRUE(MessageDifferencer::Equals(typed, Sample())) << typed.DebugString();
  auto byDescriptor = ProtoUtility::FileToProtoData(encoded, PlayerRecord::descriptor());
  EXPECT_TRUE(MessageDifferencer::Equals(*byDescriptor, Sample()));

  const std::string ours = dir.str() + "/ours.bin";
  ProtoUtility::ProtoDataToFile(ours, Sample());
  const std::string decoded = dir.str() + "/decoded.txt";
  ASSERT_EQ(utest::Run(Protoc("decode", ours, decoded)), 0);
  EXPECT_EQ(utest::ReadFile(decoded), kSampleText);
}

TEST(ProtoUtility, WritingReplacesTheWholeFile) {
  test::TempDir dir;
  const std::string path = dir.str() + "/player.bin";
  // The filler is longer than the new record, so bytes left over from it would show up in the file
  // size.
  utest::WriteFile(path, std::string(4096, 'x'));
  PlayerRecord small;
  small.set_id(1);
  ProtoUtility::ProtoDataToFile(path, small);
  EXPECT_EQ(std::filesystem::file_size(path), small.ByteSizeLong());
  EXPECT_TRUE(MessageDifferencer::Equals(ProtoUtility::FileToProtoData<PlayerRecord>(path), small));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

TEST(ProtoUtility, BrokenFilesAndFailedWritesAreErrorsNamingThePath) {
  test::TempDir dir;
  const std::string good = dir.str() + "/good.bin";
  ProtoUtility::ProtoDataToFile(good, Sample());
  // Source of the truncated case, and the reference for the unchanged file at the end.
  const std::string whole = utest::ReadFile(good);

  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"cut", whole.substr(0, whole.size() - 3)},  // inside the pet record
      {"empty", ""},                               // the required id is missing
      {"foreign", "\xff\xff\xff\xff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.str() + "/" + c.name + ".bin";
    utest::WriteFile(path, c.bytes);
    try {
      ProtoUtility::FileToProtoData<PlayerRecord>(path);
      // Reached only when the read did not throw; it records the failure under the case's name.
      ADD_FAILURE() << "read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(ProtoUtility::FileToProtoData<PlayerRecord>(dir.str() + "/none.bin"), std::runtime_error);

  // A record that cannot be encoded, or a folder that does not exist, leaves the old file.
  PlayerRecord noId;
  EXPECT_THROW(ProtoUtility::ProtoDataToFile(good, noId), std::runtime_error);
  EXPECT_THROW(ProtoUtility::ProtoDataToFile(dir.str() + "/no/such/dir.bin", Sample()), std::runtime_error);
  EXPECT_EQ(utest::ReadFile(good), whole);
}

}  // namespace
}  // namespace Game::Utilities
