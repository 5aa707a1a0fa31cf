/*
 * Checks that StorageData reads, writes and announces values through PlayerPrefs, and that
 * NotifyData announces values it holds in memory. The fixture opens the preferences in a temporary
 * folder, and Restart closes and reopens them so that a new StorageData must take its value from
 * the store. Text that cannot be read is covered by parameterised cases, where the key picks the
 * value type. The order of callback and write is checked by reading the store from inside the
 * callback.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/NotifyData.h"
#include "framework/storage/StorageData.h"
#include "framework/support/FrameworkTest.h"
#include "support/TempDir.h"

using namespace Game::Framework;
using eng::PlayerPrefs;

namespace {

struct Record {
  int id = 0;
  std::string name;
  bool operator==(const Record&) const = default;
};
// Has to stand in Record's own namespace, because the JSON library finds the generated conversions
// by argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, id, name)

class StorageDataTest : public fwtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    // Open comes before DeleteAll, which clears the folder that is open at that moment.
    PlayerPrefs::Open(m_folder);
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    PlayerPrefs::Close();
    FrameworkTest::TearDown();
  }
  // What a new run of the game would read.
  void Restart() {
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    PlayerPrefs::Open(m_folder);
  }
  // Pass a written value that differs from def, or a lost write would go unseen. The inner scope
  // ends the first object before the restart, so the second has nothing but the store to read
  // from.
  template <class T>
  void ExpectRoundTrip(const std::string& key, T def, T written) {
    {
      StorageData<T> fresh(key, def);
      EXPECT_EQ(fresh.value(), def) << key;
      EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key << ": nothing written before the first assignment";
      fresh = written;
    }
    Restart();
    StorageData<T> again(key, def);
    EXPECT_EQ(again.value(), written) << key;
  }

 private:
  test::TempDir m_temp;
  // Built from m_temp, so it must stay declared after it: members are initialised in order of
  // declaration.
  std::string m_folder = m_temp.str();
};

TEST_F(StorageDataTest, EveryTypeSurvivesARestart) {
  // 2^53 + 1 = 9007199254740993 is the first whole number a double cannot hold; a detour through
  // double would give 9007199254740992.
  const int64_t beyondDoubles = (int64_t{1} << 53) + 1;
  ExpectRoundTrip<int>("life", 5, -25);
  ExpectRoundTrip<float>("bgm", 1.0f, 0.25f);
  ExpectRoundTrip<std::string>("KEY_LANGUAGE", "en", "zh-CN");
  ExpectRoundTrip<int64_t>("lifeTime", 0, beyondDoubles);
  // The lowest value has no positive counterpart, so a parser that reads the digits first and
  // negates afterwards would overflow.
  ExpectRoundTrip<int64_t>("recordTime", 7, std::numeric_limits<int64_t>::min());
  ExpectRoundTrip<bool>("isAdRemove", false, true);
  ExpectRoundTrip<bool>("infiniteLife", true, false);
  // The default must be empty here: a JSON type ignores the default it is given, so another one
  // would fail the first check of the round trip.
  ExpectRoundTrip<std::vector<Record>>("m_GiftList", {}, {{1, "a"}, {2, "b"}});
  EXPECT_EQ(PlayerPrefs::GetString("lifeTime"), "9007199254740993") << "decimal text, never a double";
  EXPECT_EQ(PlayerPrefs::GetString("infiniteLife"), "False");
}

TEST_F(StorageDataTest, DefaultsAndTextForms) {
  StorageData<bool> flag("doubleDiamond", true);
  EXPECT_TRUE(flag.value()) << "the default's text is parsed";
  // Letter case and surrounding spaces do not matter when a bool is read.
  PlayerPrefs::SetString("spaced", "  tRUE ");
  EXPECT_TRUE(StorageData<bool>("spaced", false).value());
  // A JSON type ignores the given default: absent means a new, empty value.
  StorageData<std::vector<int>> list("m_PetBookList", {1, 2, 3});
  EXPECT_TRUE(list.value().empty());
  // A stored JSON null is readable text, yet it gives an empty list and not the default of {4}.
  PlayerPrefs::SetString("nullList", "null");
  EXPECT_TRUE(StorageData<std::vector<int>>("nullList", {4}).value().empty());
}

struct BadText {
  const char* key;
  const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the failing case as key=text.
void PrintTo(const BadText& c, std::ostream* os) { *os << c.key << "=" << c.text; }

class UnreadableStoredText : public StorageDataTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(UnreadableStoredText, FallsBackAsIfAbsentAndKeepsTheText) {
  const BadText& c = GetParam();
  PlayerPrefs::SetString(c.key, c.text);
  std::string key = c.key;
  if (key == "ticks") {
    EXPECT_EQ(StorageData<int64_t>(key, 42).value(), 42);
  } else if (key == "flag") {
    EXPECT_TRUE(StorageData<bool>(key, true).value());
  } else {
    EXPECT_TRUE(StorageData<std::vector<int>>(key, {9}).value().empty());
  }
  // The text is kept under a second key, so a later write to the first one does not lose it.
  EXPECT_EQ(PlayerPrefs::GetString(key + ".unreadable"), c.text);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

// In turn: letters after a valid number, a number above the int64 maximum of 9223372036854775807,
// a word that is no bool, JSON cut short, and valid JSON that is an object where a list is needed.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableStoredText,
                         ::testing::Values(BadText{"ticks", "12abc"}, BadText{"ticks", "99999999999999999999"},
                                           BadText{"flag", "yes"}, BadText{"list", "[1, 2"},
                                           BadText{"list", "{\"a\":1}"}));

TEST_F(StorageDataTest, AssignmentNotifiesBeforeWritingEvenWhenUnchanged) {
  StorageData<int> life("life", 5);
  std::vector<std::string> seen;
  // Each entry is the new value, a slash and what the store holds during the call, with -1 for
  // absent. The first assignment gives 6/-1, as the write has yet to come; the second gives 6/6,
  // as an equal value is announced too.
  life.onDataChange +=
      [&](int v) { seen.push_back(std::to_string(v) + "/" + std::to_string(PlayerPrefs::GetInt("life", -1))); };
  life = 6;
  life = 6;
  EXPECT_EQ(seen, (std::vector<std::string>{"6/-1", "6/6"}));

  // Silent mode: only the explicit notice calls back.
  life.SetNotifyEnable(true);
  life = 8;
  EXPECT_EQ(seen.size(), 2u);
  life.NotifyDataChange();
  EXPECT_EQ(seen.back(), "8/8");
  life.SetNotifyEnable(false);
  life.NotifyDataChange();
  EXPECT_EQ(seen.size(), 3u);

  // A throwing callback does not stop the write.
  StorageData<int> diamond("diamond", 0);
  // The exception is caught and logged inside the assignment, which then goes on to store 40.
  diamond.onDataChange += [](int) { throw std::runtime_error("listener failed"); };
  diamond = 40;
  EXPECT_EQ(PlayerPrefs::GetInt("diamond", 0), 40);
  EXPECT_TRUE(log.Contains("listener failed"));
}

// Unlike StorageData, the explicit notice works whatever the switch says: the 2 in the list comes
// from NotifyDataChange, not from the silenced SetValue.
TEST(NotifyDataTest, SilencedAssignmentsDoNotCallBack) {
  NotifyData<int> n;
  std::vector<int> seen;
  n.OnDataChange = [&](int v) { seen.push_back(v); };
  n.SetValue(1);
  n.DisableNotify();
  n.SetValue(2);
  n.NotifyDataChange();
  n.EnableNotify();
  n.SetValue(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(n.Value(), 3);
}

}  // namespace
