/*
 * Tests the config validator from two sides: the committed tables must yield no problems, and a
 * table of deliberate single edits must each yield the expected message. The edits go through
 * `ConfigContent`, from parsed JSON back to text and then through the normal loader, so a broken
 * case takes the same route as real content. Every rule case starts from freshly read files, so no
 * edit leaks into another case. Two more tests compare the committed files with the localisation
 * texts and with the generator script's output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <nlohmann/json.hpp>

#include "ConfigContent.h"
#include "data/config/ConfigValidator.h"
#include "TestPaths.h"

namespace {

using cfgtest::ConfigContent;
using nlohmann::json;

// The expected messages in `kRules` rest on this count: one level fewer gives 279, a skill
// introduced at 281 lies outside the range, and a target of 300 exceeds it. Change them together.
constexpr int kLevels = 280;

std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

TEST(ConfigValidatorTest, CommittedContentKeepsEveryRule) {
  auto tables = ConfigContent().Build();
  auto problems = cfg::ConfigValidator::Validate(tables, kLevels);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(ConfigValidatorTest, EveryLocalisationKeyHasEnglishAndChineseText) {
  auto tables = ConfigContent().Build();
  for (const char* language : {"en", "zh"}) {
    auto texts = json::parse(cfgtest::ReadText(std::filesystem::path(BUBBLES_SOURCE_DIR) / "assets/I18n" /
                                               (std::string(language) + ".json")));
    for (const auto& key : cfg::ConfigValidator::LocalisationKeys(tables)) {
      auto it = texts.find(key);
      // Must be an ASSERT, because the next check dereferences `it`. The first missing key
      // therefore ends the test, while an empty text is recorded and the loop goes on.
      ASSERT_NE(it, texts.end()) << language << " lacks " << key;
      EXPECT_FALSE(it->get<std::string>().empty()) << language << " " << key;
    }
  }
}

// The committed files are what the generator writes from its parameters.
TEST(ConfigValidatorTest, CommittedContentIsTheGeneratorOutput) {
  namespace fs = std::filesystem;
  // A non-zero status means the interpreter could not be run, so the test is skipped, not failed,
  // on machines without it.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  fs::path out = fs::path(::testing::TempDir()) / "bubbles_tables_generated";
  // Files left by an earlier run that stopped at the ASSERT below would otherwise be compared as
  // if they were fresh output.
  fs::remove_all(out);
  std::string command =
      "python3 \"" BUBBLES_SOURCE_DIR "/tools/tables/generate.py\" --no-texts --out \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* file : cfg::Tables::FILE_NAMES) {
    std::string name = std::string(file) + ".json";
    // The comparison is byte for byte, so formatting and line ends count too. A file the generator
    // did not write reads as empty and shows up as a difference.
    EXPECT_EQ(cfgtest::ReadText(out / "ConfigData" / name),
              cfgtest::ReadText(fs::path(BUBBLES_SOURCE_DIR) / "assets/ConfigData" / name))
        << name << " differs from the generator's output: run tools/tables/generate.py";
  }
  fs::remove_all(out);
}

// One change to the committed content breaks one rule, and the validator says which.
struct RuleCase {
  // Becomes the gtest case name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Table name as in `Tables::FILE_NAMES`, without folder or extension.
  const char* file;
  // Edits the parsed table in place; its root is an array of rows.
  std::function<void(json&)> change;
  // Matched as a substring, so a fragment such as "has a second run" is enough.
  const char* problem;
};

// Returns a reference into the caller's document, so assigning through it changes the table. The
// key should exist in the rows searched, since `operator[]` on a mutable JSON object inserts a
// null for a missing one. A value that is not found throws, and the case fails instead of running
// without its edit.
json& Row(json& rows, const char* key, int value) {
  for (auto& r : rows)
    if (r[key] == value) return r;
  throw std::runtime_error("no row");
}

// Edits by index depend on the order of the committed rows, and the ids in the messages follow
// from it. In StarGap, erasing index 2 removes id 3, so the check meets id 4 where it expected 3;
// in PetLevelGap, erasing index 5 removes id 6 and 7 turns up in its place. Reordering or adding
// rows in those files can mean updating the cases here.
const RuleCase kRules[] = {
    {"MapLevels", "mapconfig", [](json& j) { j.back()["level"] = j.back()["level"].get<int>() - 1; },
     "MapConfig: chapters hold 279 levels, not 280"},
    {"FirstChapterLocked", "mapconfig", [](json& j) { j[0]["unlockItemCount"] = 10; },
     "MapConfig 1: the first chapter must start unlocked"},
    {"UnlockNotResource", "mapconfig", [](json& j) { j[1]["unlockItem"] = 400001; },
     "MapConfig 2: item 400001 is not a resource (type 1)"},
    {"StarGap", "levelstarconfig", [](json& j) { j.erase(j.begin() + 2); },
     "LevelStarConfig: id 4 where 3 was expected"},
    {"SkillItemParam", "itemconfig", [](json& j) { Row(j, "id", 200001)["param"] = 1; },
     "ItemConfig 200001: must be a skill bubble (type 5) of skill 4"},
    {"ResourceType", "itemconfig", [](json& j) { Row(j, "id", 100004)["type"] = 2; },
     "ItemConfig: item 100004 is not a resource (type 1)"},
    {"GiftChain", "itemconfig", [](json& j) { Row(j, "id", 400002)["param"] = 400004; },
     "ItemConfig 400002: upgrade (param) must name 400003"},
    {"GiftMinutes", "itemconfig", [](json& j) { Row(j, "id", 400003)["param1"] = 0; },
     "ItemConfig 400003: unlock minutes (param1) must be above 0"},
    {"GiftGroup", "itemgroupconfig", [](json& j) { j.erase(j.begin()); },
     "ItemConfig 400001: item group 1 is not in ItemGroupConfig"},
    {"MissingItem", "shopconfig", [](json& j) { j[0]["costItem"] = 123; },
     "ShopConfig 1: item 123 is not in ItemConfig"},
    {"NoFreeExchange", "shopexchangeconfig",
     [](json& j) {
       // Every row of type 2 has to change, because a single one left over would still count as
       // the free row.
       for (auto& r : j)
         if (r["type"] == 2) r["type"] = 0;
     },
     "ShopExchangeConfig: no free row"},
    {"PriceArrays", "shopexchangeconfig", [](json& j) { j[0]["costCount"] = json::array(); },
     "ShopExchangeConfig 1: amounts and prices must be non-empty"},
    {"RedDotTwice", "reddotconfig", [](json& j) { j[1]["type"] = 1; }, "RedDotConfig 2: type Hall is placed twice"},
    {"RedDotNone", "reddotconfig", [](json& j) { j[0]["type"] = 0; }, "RedDotConfig 1: type is None"},
    {"AchievementReward", "achievementconfig", [](json& j) { j[0]["rewardItem"] = {400001}; },
     "AchievementConfig 1: item 400001 is not a resource"},
    {"AchievementRunSplit", "achievementconfig", [](json& j) { j.back()["type"] = 1; }, "has a second run"},
    {"AchievementTarget", "achievementconfig", [](json& j) { j[1]["value"] = j[0]["value"]; },
     "AchievementConfig 2: target must grow along the chain"},
    {"AchievementLevels", "achievementconfig",
     [](json& j) {
       // 300 is above the 280 levels passed to the validator.
       for (auto& r : j)
         if (r["type"] == 4) r["value"] = 300;
     },
     "needs more levels than exist"},
    {"OnlineTime", "onlineconfig", [](json& j) { j[1]["time"] = j[0]["time"]; },
     "OnlineConfig 2: time must grow from row to row"},
    {"SkillBubbleType", "bubbleskillconfig", [](json& j) { j[0]["bubbleType"] = 1; },
     "BubbleSkillConfig 1: bubble type must be 22"},
    {"PetSkillResource", "petskillconfig", [](json& j) { j[0]["itemId"] = 100002; },
     "PetSkillConfig 1: the first skill of pet type 1 must add item 100000"},
    {"PetNotAtLevelOne", "petconfig",
     [](json& j) {
       // All rows of pet type 3 move to level 5, since one still at level 1 would satisfy the
       // rule.
       for (auto& r : j)
         if (r["type"] == 3) r["level"] = 5;
     },
     "PetConfig: no species of pet type 3 hatches from level 1"},
    {"PetLevelGap", "petlevelconfig", [](json& j) { j.erase(j.begin() + 5); },
     "PetLevelConfig: id 7 where 6 was expected"},
    {"QualitySteps", "petqualitylevelconfig", [](json& j) { j[10]["quality"] = 0; },
     "PetQualityLevelConfig 11: quality must be 1"},
    {"EggPetType", "itemconfig", [](json& j) { Row(j, "id", 500002)["param"] = 9; },
     "ItemConfig 500002: egg of unknown pet type 9"},
    {"PetIsEgg", "petconfig", [](json& j) { j[0]["id"] = 500001; }, "ItemConfig 500001: an egg id is also a pet id"},
    {"SkillLevel", "bubbleskillconfig", [](json& j) { j[3]["level"] = 281; },
     "BubbleSkillConfig 4: introduced outside the levels"},
};

class RuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTest, ReportsTheBrokenRule) {
  const auto& c = GetParam();
  ConfigContent content;
  auto j = json::parse(content[c.file]);
  // Runs outside the try block, so an exception from the edit itself fails the case and is not
  // mistaken for a reported problem.
  c.change(j);
  content[c.file] = j.dump();
  std::vector<std::string> problems;
  // Some broken content may be refused while the tables are built, before validation returns a
  // list. The exception text then counts as the only problem and is searched in the same way.
  try {
    problems = cfg::ConfigValidator::Validate(content.Build(), kLevels);
  } catch (const std::exception& e) {
    problems.push_back(e.what());
  }
  bool found = false;
  // Further problems are accepted beside the expected one, since a single edit can upset several
  // rules at once.
  for (const auto& p : problems) found = found || p.find(c.problem) != std::string::npos;
  EXPECT_TRUE(found) << "expected \"" << c.problem << "\" in:\n" << Joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleTest, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
