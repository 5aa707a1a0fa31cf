// The data side of one play session, then a restart over the same store.
#include <gtest/gtest.h>

#include "data/support/DataTest.h"
#include "data/system/UserSystem.h"
#include "framework/constant/GameConst.h"

namespace {

using datatest::DataTest;
using Game::Framework::GameConst;

class SessionTest : public DataTest {};

TEST_F(SessionTest, LivesComeBackALevelIsWonAndEverythingSurvivesARestart) {
  auto* user = Game::UserData::instance();
  auto* levels = Game::LevelData::instance();
  auto* maps = Game::MapData::instance();
  auto* game = Game::GameData::instance();

  // Full lives, last seen full an hour ago (the hall was closed since).
  user->addLife(GameConst::LIFE_LIMIT - user->life.value(), false, {});
  user->lifeTime = Now().Ticks() - Minutes(60);
  Step();
  events.lines.clear();

  // The level map picks level 1; level play charges the first shot.
  game->level = 1;
  game->ResetFightData();
  game->levelData.scoreLevel1 = 1000;
  game->levelData.scoreLevel2 = 2000;
  game->levelData.scoreLevel3 = 3000;
  user->life = user->life.value() - GameConst::CostLife;
  game->hasEmitted = true;
  EXPECT_EQ(user->life.value(), 25);

  // 12 minutes later the resource bar is shown: two lives are back, the third is 3 minutes off.
  std::vector<Game::UserSystem::CountDownText> texts;
  Game::UserSystem::instance()->AddLifeCountDownListener(
      eng::Action<Game::UserSystem::CountDownText>([&](Game::UserSystem::CountDownText t) { texts.push_back(t); }));
  Advance(eng::TimeSpan::FromMinutes(12));
  Game::UserSystem::instance()->StartLifeCountDown();
  Step();
  EXPECT_EQ(user->life.value(), 27);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "03:00");
  EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "life"), 1) << "the count-down announces its lives";

  // The level is won with 2 stars: record, gift, next level, lives back, resources paid.
  game->score = 2500;
  game->AddGameRes(100000, 120);
  ASSERT_EQ(game->starCount(), 2);
  Game::LevelInfo& record = levels->GetLevelInfo(1);
  record.isPass = true;
  record.score = game->score;
  record.starCount = game->starCount();
  record.gift = 400001 + game->starCount() - 1;
  record.hasUpgrade = false;
  levels->currentLevel = std::min(levels->currentLevel.value() + 1, GameConst::LevelCount);
  levels->Save();
  user->addLife(game->lifeBack(), false, {});
  for (auto [id, amount] : game->GetGameResDict()) user->addRes(id, amount, false, {});
  user->starCount = user->starCount.value() + record.starCount;
  maps->ResetToCurrentLevelMapInfo();
  EXPECT_EQ(user->life.value(), 29);
  Game::MapInfo* chapter = maps->GetCurMapInfo();
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(chapter->id, 1);
  EXPECT_FLOAT_EQ(chapter->GetProgress(), 1.0f / (chapter->endLevel - chapter->startLevel));
  EXPECT_EQ(chapter->GetProgressCount(), 2);
  // The gift goes into a slot from the map.
  ASSERT_FALSE(Game::GiftData::instance()->IsFull());
  Game::GiftData::instance()->AddGift(record.gift);
  int64_t lifeStamp = user->lifeTime.value();

  Restart();
  user = Game::UserData::instance();
  levels = Game::LevelData::instance();
  EXPECT_EQ(user->life.value(), 29);
  EXPECT_EQ(user->lifeTime.value(), lifeStamp);
  EXPECT_EQ(user->GetRes(100000), 120);
  EXPECT_EQ(user->starCount.value(), 2);
  EXPECT_EQ(levels->currentLevel.value(), 2);
  const Game::LevelInfo& stored = levels->GetLevelInfo(1);
  EXPECT_TRUE(stored.isPass);
  EXPECT_EQ(stored.score, 2500);
  EXPECT_EQ(stored.starCount, 2);
  EXPECT_EQ(stored.gift, 400002);
  EXPECT_TRUE(stored.HasGift());
  EXPECT_FALSE(levels->GetLevelInfo(2).isPass);
  EXPECT_EQ(Game::MapData::instance()->GetCurMapInfo()->GetProgressCount(), 2);
  ASSERT_NE(Game::GiftData::instance()->GetGiftList()[0], nullptr);
  EXPECT_EQ(Game::GiftData::instance()->GetGiftList()[0]->id, 400002);
  EXPECT_EQ(Game::GameData::instance()->level, 1) << "memory-only fields start afresh";
  EXPECT_EQ(Game::GameData::instance()->score, 0);

  // The lives timer goes on from the stored stamp: one more life just over 3 minutes later.
  Advance(eng::TimeSpan::FromSeconds(181));
  Game::UserSystem::instance()->StartLifeCountDown();
  EXPECT_EQ(user->life.value(), 30);
}

}  // namespace
