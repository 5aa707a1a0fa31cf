/*
 * Covers the level records and the chapters that group levels on the map. The records come from
 * PlayerPrefs and are filled up to 280; the chapters are laid out one after another from the map
 * table and merged with the stored ones. Chapter queries also read currentLevel from LevelData, so
 * the two singletons have to be prepared together. Tests with their own chapters call UseChapters
 * before they first ask for MapData, as the ranges are laid out when it is created.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/config/ConfigDataManager.h"
#include "data/config/ConfigContent.h"
#include "data/support/DataTest.h"
#include "data/system/LevelSystem.h"
#include "data/system/RedDotSystem.h"

namespace {

using datatest::DataTest;
using Game::LevelData;
using Game::MapData;
using Game::MapInfo;

class LevelDataTest : public DataTest {
 protected:
  // Map table rows with these level counts (the first free, the rest priced).
  void UseChapters(std::vector<int> levels) {
    cfgtest::ConfigContent content;
    nlohmann::json rows = nlohmann::json::array();
    int id = 1;
    // The id is raised after the row is pushed, so the rows are numbered from 1 and only the first
    // has an unlock price of 0.
    for (int n : levels)
      rows.push_back({{"id", id},
                      {"level", n},
                      {"name", "m"},
                      {"icon", "i"},
                      {"unlockItem", 100002},
                      {"unlockItemCount", id == 1 ? 0 : 100}}),
          ++id;
    content["mapconfig"] = rows.dump();
    // Tables already built would be used again whatever the provider says, so they are dropped
    // before the new text is set.
    Game::Framework::ConfigDataManager::Reset();
    Game::Framework::ConfigDataManager::SetTextProvider(content.Provider());
  }
};

TEST_F(LevelDataTest, FreshStoreHas280RecordsWrittenAtOnceAndNoChapterList) {
  LevelData* levels = LevelData::instance();
  ASSERT_EQ(levels->levelData.size(), 280u);
  EXPECT_EQ(levels->GetLevelInfo(1).level, 1);
  EXPECT_EQ(levels->GetLevelInfo(280).level, 280);
  EXPECT_EQ(levels->currentLevel.value(), 1);
  auto stored = nlohmann::json::parse(eng::PlayerPrefs::GetString("KeyLevelInfo"));
  ASSERT_EQ(stored.size(), 280u);
  // Parsed as ordered_json because the plain json type sorts members by name and would hide their
  // stored order.
  EXPECT_EQ(nlohmann::ordered_json::parse(eng::PlayerPrefs::GetString("KeyLevelInfo"))[0].dump(),
            R"({"isPass":false,"level":1,"score":0,"starCount":0,"gift":0,"hasUpgrade":false})")
      << "members in declaration order";
  // Levels are numbered 1 to 280, so 0 and 281 are the nearest values outside and have to throw.
  EXPECT_THROW(levels->GetLevelInfo(0), std::out_of_range);
  EXPECT_THROW(levels->GetLevelInfo(281), std::out_of_range);
  MapData::instance();
  // Unlike the level records, chapters are not written merely because they were created.
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("KEY_MAP"));
}

TEST_F(LevelDataTest, ShortStoredListIsFilledAndBrokenOneIsKeptAside) {
  nlohmann::json list = nlohmann::json::array();
  // Only 100 of the 280 levels are stored, so levels from 101 on must be added with default values
  // while the first 100 keep theirs.
  for (int i = 1; i <= 100; ++i)
    list.push_back(
        {{"isPass", true}, {"level", i}, {"score", i * 10}, {"starCount", 3}, {"gift", 0}, {"hasUpgrade", false}});
  list.push_back({{"level", 999}});  // no such level
  eng::PlayerPrefs::SetString("KeyLevelInfo", list.dump());
  LevelData* levels = LevelData::instance();
  ASSERT_EQ(levels->levelData.size(), 280u);
  EXPECT_EQ(levels->GetLevelInfo(100).score, 1000);
  EXPECT_TRUE(levels->GetLevelInfo(100).isPass);
  EXPECT_EQ(levels->GetLevelInfo(101).level, 101);
  EXPECT_FALSE(levels->GetLevelInfo(101).isPass);
  EXPECT_TRUE(log.Contains("level 999"));
  EXPECT_EQ(nlohmann::json::parse(eng::PlayerPrefs::GetString("KeyLevelInfo")).size(), 280u) << "written back";

  LevelData::ResetInstance();
  // Cut off in the middle of a value, so the whole text fails to parse. It is copied unchanged to
  // the ".unreadable" key before new records take its place.
  eng::PlayerPrefs::SetString("KeyLevelInfo", "[{\"isPass\": tru");
  LevelData::instance();
  EXPECT_EQ(eng::PlayerPrefs::GetString("KeyLevelInfo.unreadable"), "[{\"isPass\": tru") << "the progress is not lost";
  EXPECT_TRUE(log.Contains("KeyLevelInfo"));
}

TEST_F(LevelDataTest, ChaptersFollowTheMapTableInFileOrder) {
  // Each chapter starts one level after the previous one ends: 1 to 20, then 21 to 50, then 51 to
  // 90.
  UseChapters({20, 30, 40});
  MapData* maps = MapData::instance();
  ASSERT_EQ(maps->GetAllMapInfos().size(), 3u);
  EXPECT_EQ(maps->GetMapInfo(1)->endLevel, 20);
  EXPECT_EQ(maps->GetMapInfo(2)->startLevel, 21);
  EXPECT_EQ(maps->GetMapInfo(2)->endLevel, 50);
  EXPECT_EQ(maps->GetMapInfo(3)->startLevel, 51);
  EXPECT_EQ(maps->GetMapInfo(3)->endLevel, 90);
  // Only the first chapter, whose price is 0, starts unlocked.
  EXPECT_TRUE(maps->GetMapInfo(1)->unlock);
  EXPECT_FALSE(maps->GetMapInfo(2)->unlock);
  EXPECT_EQ(maps->currentMapId, 1);
  EXPECT_EQ(maps->GetPreMapInfo(1), nullptr);
  EXPECT_EQ(maps->GetNextMapInfo(1), maps->GetMapInfo(2));
}

// Expected answers for one chapter when the newest level is currentLevel; "reached" means that
// this level is at or past the chapter's start.
struct ChapterCase {
  int currentLevel;
  float progress;
  int progressCount;
  bool reached;
};

TEST_F(LevelDataTest, ChapterQueriesFollowTheNewestLevel) {
  UseChapters({20, 30, 40});
  // A copy is enough, since the queries need only the chapter's own range and the current level.
  MapInfo chapter = *MapData::instance()->GetMapInfo(2);  // 21..50
  EXPECT_EQ(chapter.GetLevelCount(), 30);
  // The index counts from 0: 25 - 21 = 4. Level 60 is held at the last index, 29.
  EXPECT_EQ(chapter.GetIndex(25), 4);
  EXPECT_EQ(chapter.GetIndex(60), 29);
  EXPECT_EQ(chapter.GetIndex(10), -11) << "no lower clamp";
  // The reverse of GetIndex: 21 + 19 = 40. This one is limited at both ends, so 40 gives 50 and -3
  // gives 21.
  EXPECT_EQ(chapter.GetLevel(19), 40);
  EXPECT_EQ(chapter.GetLevel(40), 50);
  EXPECT_EQ(chapter.GetLevel(-3), 21);
  const ChapterCase cases[] = {
      {25, 4.0f / 29, 5, true}, {20, 0.0f, 0, false}, {21, 0.0f, 1, true}, {50, 1.0f, 30, true}, {200, 1.0f, 30, true},
  };
  for (const ChapterCase& c : cases) {
    LevelData::instance()->currentLevel = c.currentLevel;
    EXPECT_FLOAT_EQ(chapter.GetProgress(), c.progress) << c.currentLevel;
    EXPECT_EQ(chapter.GetProgressCount(), c.progressCount) << c.currentLevel;
    EXPECT_EQ(MapData::instance()->IsMapUnlock(chapter), c.reached) << c.currentLevel;
  }
}

TEST_F(LevelDataTest, OneLevelChapterHasNoDivisionByZero) {
  // With one level, the count less one is 0 and cannot serve as a divisor. The progress has to
  // jump from 0 at level 20 to 1 at level 21.
  UseChapters({20, 1, 40});
  MapInfo one = *MapData::instance()->GetMapInfo(2);
  ASSERT_EQ(one.startLevel, 21);
  ASSERT_EQ(one.endLevel, 21);
  LevelData::instance()->currentLevel = 20;
  EXPECT_EQ(one.GetProgress(), 0.0f);
  LevelData::instance()->currentLevel = 21;
  EXPECT_EQ(one.GetProgress(), 1.0f);
}

TEST_F(LevelDataTest, CurrentChapterFollowsTheNewestLevelAndStaysBeyondEveryChapter) {
  UseChapters({20, 30, 40});
  // Set before MapData is created, because the first currentMapId is taken from it: 35 lies in
  // chapter 2, from 21 to 50.
  LevelData::instance()->currentLevel = 35;
  MapData* maps = MapData::instance();
  EXPECT_EQ(maps->currentMapId, 2);
  EXPECT_EQ(maps->GetCurLevelMapInfo(), maps->GetMapInfo(2));
  maps->currentMapId = 3;  // the pager moved on
  // The chapter being viewed starts at 51, beyond the newest level 35.
  EXPECT_FALSE(maps->IsCurMapUnlock());
  LevelData::instance()->currentLevel = 120;  // beyond every chapter
  // 0 means that no chapter contains the level. The reset below then leaves currentMapId at 3 and
  // does not take over the 0.
  EXPECT_EQ(maps->GetCurrentLevelMapId(), 0);
  maps->ResetToCurrentLevelMapInfo();
  EXPECT_EQ(maps->currentMapId, 3);
  maps->currentMapId = 0;
  EXPECT_EQ(maps->GetCurMapInfo(), nullptr);
}

TEST_F(LevelDataTest, StoredChaptersKeepRangesAndFlagsAndNewRowsStartAfterThem) {
  UseChapters({20, 30});
  MapData* maps = MapData::instance();
  maps->GetMapInfo(2)->unlock = true;
  maps->GetMapInfo(2)->endLevel = 55;  // an older table made chapter 2 longer
  maps->Save();
  // Both instances are dropped so that the next access reads the stored text and the new table,
  // not the objects in memory.
  MapData::ResetInstance();
  LevelData::ResetInstance();

  // The table changes: chapter 2 is shorter now, chapter 3 is new, chapter 7 was dropped.
  auto stored = nlohmann::json::parse(eng::PlayerPrefs::GetString("KEY_MAP"));
  stored.push_back({{"id", 7}, {"unlock", true}, {"startLevel", 200}, {"endLevel", 210}});
  eng::PlayerPrefs::SetString("KEY_MAP", stored.dump());
  // The table now gives chapter 2 only 25 levels, but the stored end of 55 wins. Chapter 3 has no
  // stored entry, so it follows from 56 and its 40 levels end at 95.
  UseChapters({20, 25, 40});
  maps = MapData::instance();
  ASSERT_EQ(maps->GetAllMapInfos().size(), 3u);
  EXPECT_TRUE(maps->GetMapInfo(2)->unlock);
  EXPECT_EQ(maps->GetMapInfo(2)->endLevel, 55);
  EXPECT_EQ(maps->GetMapInfo(3)->startLevel, 56);
  EXPECT_EQ(maps->GetMapInfo(3)->endLevel, 95);
  // The stored chapter 7 has no row in the table and is dropped with a log line.
  EXPECT_EQ(maps->GetMapInfo(7), nullptr);
  EXPECT_TRUE(log.Contains("chapter 7"));
}

TEST_F(LevelDataTest, LevelSystemRegistersAnUnlitLevelDot) {
  auto* dots = Game::RedDotSystem::instance();
  dots->OnLoad();
  // Lit on purpose, so that the unlit dot afterwards can only come from the check that LevelSystem
  // registers.
  dots->TriggerChange(cfg::RedDotType::Level, true);
  Game::LevelSystem::instance()->OnLoad();
  EXPECT_FALSE(dots->GetValue(cfg::RedDotType::Level)) << "its check runs at once";
  Game::LevelSystem::instance()->OnUnload();
  // Unloading has to take the check function off the node, leaving it empty.
  EXPECT_FALSE(static_cast<bool>(dots->GetRedNode(cfg::RedDotType::Level)->checkChangeFunc));
}

}  // namespace
