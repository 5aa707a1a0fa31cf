/*
 * Builds the config tables from JSON text and checks the typed records, lookups and error messages
 * that come out. The manager tests go through ConfigDataManager, whose tables and text source are
 * shared by the whole process and are therefore reset after each test. The other tests take a
 * ConfigContent, replace or remove the text of single files and call Build directly, so they leave
 * the manager alone. The broken-file cases are a parameterised table in which each row spoils one
 * file and names the start of the expected message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ConfigContent.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigFormatError.h"

namespace {

using cfgtest::ConfigContent;
using Game::Framework::ConfigDataManager;

// Checked while compiling, so TypeIdOf has to stay usable in constant expressions, and a changed
// hash stops the build before a test can run.
static_assert(cfg::TypeIdOf("ItemConfigItem") == -1838110456);
static_assert(cfg::TypeIdOf("TaskTypeConfigItem") == -1870963372);

TEST(TablesTest, TypeIdsFollowTheClassNameHash) {
  EXPECT_EQ(cfg::ItemConfigItem::ID, -1838110456);
  EXPECT_EQ(cfg::TaskTypeConfigItem::ID, -1870963372);
  cfg::ItemConfigItem item(1, "n", 1, 0, 0, 0, 0, 0, "i");
  const cfg::ConfigRecord& record = item;
  // Read through the base class, which shows that a caller holding only a ConfigRecord still gets
  // the id of the concrete record type.
  EXPECT_EQ(record.GetTypeId(), -1838110456);
}

class ManagerTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT has left the test early, so a text provider or a remembered build
  // error does not reach the next test.
  void TearDown() override { ConfigDataManager::Reset(); }
};

TEST_F(ManagerTest, BuildsEveryTableFromTheCommittedContentOnce) {
  auto& manager = ConfigDataManager::Instance();
  // An ASSERT rather than an EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(manager.tables, nullptr);
  const auto& t = *manager.tables;
  // Compares addresses: a second request has to return the same manager, not an equal copy.
  EXPECT_EQ(&ConfigDataManager::Instance(), &manager);
  EXPECT_FALSE(t.AchievementConfig().DataList().empty());
  EXPECT_FALSE(t.BoxConfig().DataList().empty());
  EXPECT_FALSE(t.FuncConfig().DataList().empty());
  EXPECT_FALSE(t.GuideConfig().DataList().empty());
  // Exact on purpose: the level tests also count on 280 levels, and the skill tests on the 4 rows
  // of the bubble skill table. The other tables only have to be filled, so rows can be added to
  // them freely.
  EXPECT_EQ(t.LevelConfig().DataList().size(), 280u);
  EXPECT_FALSE(t.SignConfig().DataList().empty());
  EXPECT_FALSE(t.TaskConfig().DataList().empty());
  EXPECT_FALSE(t.TaskTypeConfig().DataList().empty());
  EXPECT_FALSE(t.PetSkillExchangeConfig().DataList().empty());
  EXPECT_FALSE(t.LevelStarConfig().DataList().empty());
  EXPECT_FALSE(t.ItemConfig().DataList().empty());
  EXPECT_FALSE(t.ItemGroupConfig().DataList().empty());
  EXPECT_FALSE(t.ShopConfig().DataList().empty());
  EXPECT_FALSE(t.ShopExchangeConfig().DataList().empty());
  EXPECT_FALSE(t.ShopDiamondConfig().DataList().empty());
  EXPECT_FALSE(t.PetConfig().DataList().empty());
  EXPECT_FALSE(t.PetLevelConfig().DataList().empty());
  EXPECT_FALSE(t.PetQualityLevelConfig().DataList().empty());
  EXPECT_FALSE(t.PetSkillConfig().DataList().empty());
  EXPECT_FALSE(t.OnlineConfig().DataList().empty());
  EXPECT_EQ(t.BubbleSkillConfig().DataList().size(), 4u);
  EXPECT_FALSE(t.MapConfig().DataList().empty());
  EXPECT_FALSE(t.RedDotConfig().DataList().empty());
  EXPECT_EQ(t.ItemConfig().Get(100000).Type(), 1);
  // The index operator takes the record's key, not its position in the list, so 200002 is an item
  // id here.
  EXPECT_EQ(t.ItemConfig()[200002].Param(), 2);
}

TEST_F(ManagerTest, AFailedBuildThrowsTheSameErrorOnEveryRequest) {
  ConfigContent content;
  // The record has its id but nothing else, so the build stops at "level", the first key it finds
  // missing, and reports that one alone.
  content["mapconfig"] = "[{\"id\": 1}]";
  ConfigDataManager::SetTextProvider(content.Provider());
  std::string first;
  try {
    ConfigDataManager::Instance();
    // FAIL returns from the test at once. An exception of another type is not caught below and
    // makes the test fail as well.
    FAIL() << "built from a broken file";
  } catch (const cfg::ConfigFormatError& e) {
    first = e.what();
  }
  EXPECT_EQ(first, "ConfigData/mapconfig: record 0: key \"level\": missing, expected a number");
  // A fixed source is not read again: the content of one run does not change.
  ConfigDataManager::SetTextProvider(ConfigContent().Provider());
  // The provider has just been replaced by one without the broken text, yet the first error is
  // expected again. The failed result is thus remembered until Reset, which TearDown calls.
  try {
    ConfigDataManager::Instance();
    FAIL() << "a manager without tables was handed out";
  } catch (const cfg::ConfigFormatError& e) {
    EXPECT_EQ(first, e.what());
  }
}

// One bad file stops the whole build with a message naming the place.
struct BrokenCase {
  // Name without the "ConfigData/" prefix that the messages carry; File() of the error returns it
  // in this form.
  const char* file;
  // Null removes the file from the content, while an empty string keeps it with no text. The two
  // give different messages, "cannot be loaded" and "is empty".
  const char* text;
  // Only the beginning of the expected message; whatever follows it is not compared.
  const char* message;
};

class BrokenFileTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenFileTest, StopsTheBuildNamingFileRecordAndKey) {
  const auto& c = GetParam();
  ConfigContent content;
  if (c.text) content[c.file] = c.text;
  else content.Remove(c.file);
  try {
    content.Build();
    FAIL() << "built";
  } catch (const cfg::ConfigFormatError& e) {
    // Cuts the real message to the length of the expected one, so a row can leave out a changing
    // tail such as the JSON parser's own details.
    EXPECT_EQ(std::string(e.what()).substr(0, std::string(c.message).size()), c.message);
    EXPECT_EQ(e.File(), c.file);
  }
}

// The rows go from faults of a whole file to those of one record, one key and one list element.
// Key names are case-sensitive, so "Level" leaves "level" missing. For the number range, 3e9 lies
// above the 32-bit maximum 2147483647, and -2147483649 is one below the minimum. Records and
// elements are counted from 0, so the second record is "record 1".
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFileTest,
    ::testing::Values(
        BrokenCase{"achievementconfig", nullptr, "ConfigData/achievementconfig: cannot be loaded"},
        BrokenCase{"reddotconfig", "", "ConfigData/reddotconfig: is empty"},
        BrokenCase{"itemconfig", "[{\"id\": 1,", "ConfigData/itemconfig: is not valid JSON"},
        BrokenCase{"levelconfig", "{\"level\": 1, \"gift\": 2}",
                   "ConfigData/levelconfig: expected a top-level array, found object"},
        BrokenCase{"levelconfig", "[{\"level\": 1, \"gift\": 2}, 7]",
                   "ConfigData/levelconfig: record 1: expected an object, found number"},
        BrokenCase{"levelconfig", "[{\"level\": 1}]",
                   "ConfigData/levelconfig: record 0: key \"gift\": missing, expected a number"},
        BrokenCase{"levelconfig", "[{\"Level\": 1, \"gift\": 2}]",
                   "ConfigData/levelconfig: record 0: key \"level\": missing"},
        BrokenCase{"levelconfig", "[{\"level\": \"5\", \"gift\": 2}]",
                   "ConfigData/levelconfig: record 0: key \"level\": expected a number, found string"},
        BrokenCase{"levelconfig", "[{\"level\": null, \"gift\": 2}]",
                   "ConfigData/levelconfig: record 0: key \"level\": expected a number, found null"},
        BrokenCase{"levelconfig", "[{\"level\": 3e9, \"gift\": 2}]",
                   "ConfigData/levelconfig: record 0: key \"level\": number 3000000000.0 does not fit in 32 bits"},
        BrokenCase{"levelconfig", "[{\"level\": 1, \"gift\": -2147483649}]",
                   "ConfigData/levelconfig: record 0: key \"gift\": number -2147483649 does not fit"},
        BrokenCase{"levelconfig", "[{\"level\": 1, \"gift\": 2}, {\"level\": 1, \"gift\": 3}]",
                   "ConfigData/levelconfig: record 1: key \"level\": duplicate key 1"},
        BrokenCase{"tasktypeconfig", "[{\"type\": 1, \"des\": 4}]",
                   "ConfigData/tasktypeconfig: record 0: key \"des\": expected a string, found number"},
        BrokenCase{"itemgroupconfig",
                   "[{\"id\": 1, \"name\": \"\", \"itemIds\": [], \"itemCounts\": [], \"randoms\": [], \"random\": 0, "
                   "\"randomCount\": 0}]",
                   "ConfigData/itemgroupconfig: record 0: key \"random\": expected a boolean, found number"},
        BrokenCase{"petskillexchangeconfig",
                   "[{\"id\": 1, \"exchangeItemIds\": [1], \"exchangeCounts\": [1, \"2\"], \"getItemId\": 1, "
                   "\"getCount\": 1}]",
                   "ConfigData/petskillexchangeconfig: record 0: key \"exchangeCounts\": element 1: expected a number, "
                   "found string"},
        BrokenCase{"guideconfig",
                   "[{\"id\": 1, \"info\": \"\", \"level\": 1, \"type\": 1, \"view\": \"\", \"guideView\": \"\", "
                   "\"position\": [], \"guideNode\": \"\", "
                   "\"guideBtn\": \"\", \"arg\": 0, \"content\": \"\", \"next\": 0}]",
                   "ConfigData/guideconfig: record 0: key \"onComplete\": missing, expected a string"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
      // Several rows share a file name and test names must be unique within a suite, so the index
      // is appended.
      return std::string(info.param.file) + "_" + std::to_string(info.index);
    });

TEST(TablesTest, ReadsEachFieldKindAsItsTypeWants) {
  ConfigContent content;
  // Fractions are cut towards zero: 2.9 becomes 2 and -2.9 becomes -2. The key is cut too, which
  // is why Get(2) finds the first record. The unknown key "extra" is no error, and 2147483647 is
  // the largest value that still fits.
  content["levelconfig"] = R"([{"level": 2.9, "gift": -2.9, "extra": "ignored"}, {"level": 7, "gift": 2147483647}])";
  content["tasktypeconfig"] = "[]";
  // Type 99 has no name to print but is accepted and shown as a number, while parent 1 is printed
  // by its name, Hall.
  content["reddotconfig"] = R"([{"id": 1, "type": 99, "parent": 1}])";
  // The two lists have different lengths, 0 and 2, and the build does not compare them. Elements
  // are cut like single numbers, so 1.5 becomes 1.
  content["petskillexchangeconfig"] =
      R"([{"id": 4, "exchangeItemIds": [], "exchangeCounts": [1.5, -3], "getItemId": 1, "getCount": 2}])";
  auto t = content.Build();
  const auto& level = t.LevelConfig().Get(2);
  EXPECT_EQ(level.Gift(), -2);
  EXPECT_EQ(t.LevelConfig().Get(7).Gift(), 2147483647);
  // The list and the key lookup lead to the same record object, not to two copies.
  EXPECT_EQ(t.LevelConfig().DataList().front(), &level);
  EXPECT_EQ(level.ToString(), "{ Level:2,Gift:-2,}");
  EXPECT_EQ(t.RedDotConfig().Get(1).ToString(), "{ Id:1,Type:99,Parent:Hall,}");
  const auto& ex = t.PetSkillExchangeConfig().Get(4);
  EXPECT_TRUE(ex.ExchangeItemIds().empty());
  EXPECT_EQ(ex.ExchangeCounts(), (std::vector<int32_t>{1, -3}));
  EXPECT_EQ(ex.ToString(), "{ Id:4,ExchangeItemIds:[],ExchangeCounts:[1,-3],GetItemId:1,GetCount:2,}");

  // An empty file is an empty table.
  EXPECT_TRUE(t.TaskTypeConfig().DataList().empty());
  // The two lookups treat an absent key differently: GetOrDefault gives null, while Get throws.
  EXPECT_EQ(t.TaskTypeConfig().GetOrDefault(1), nullptr);
  EXPECT_THROW(t.TaskTypeConfig().Get(1), std::out_of_range);
}

TEST(TablesTest, KeepsFileOrderAndKeysByTheKeyField) {
  ConfigContent content;
  // Day 3 stands before day 1, so a list sorted by key would fail the order checks below.
  content["signconfig"] = R"([{"day": 3, "type": 1, "rewardId": 100000, "value": 5, "midNight": 0, "night": 0},
                              {"day": 1, "type": 2, "rewardId": 100002, "value": 6, "midNight": 1, "night": 1}])";
  auto t = content.Build();
  const auto& list = t.SignConfig().DataList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->Day(), 3);
  EXPECT_EQ(list[1]->Day(), 1);
  EXPECT_EQ(t.SignConfig().DataMap().at(1), list[1]);
  // Only two rows exist, so 3 can work only as the key "day" and not as a position.
  EXPECT_EQ(t.SignConfig()[3].RewardId(), 100000);
}

TEST(TablesTest, ItemTextFormListsEveryFieldInOrder) {
  // Constructed directly, without any JSON, so this covers the text form alone. The comma before
  // the closing brace belongs to the format, and the name has to come through with its non-ASCII
  // bytes unchanged.
  cfg::ItemConfigItem item(100000, "金币", 1, 0, 0, 0, 0, 0, "Texture/Item/coin");
  EXPECT_EQ(item.ToString(),
            "{ Id:100000,Name:金币,Type:1,Param:0,Param1:0,Param2:0,Count:0,ItemGroup:0,Icon:Texture/Item/coin,}");
}

}  // namespace
