// The level controller and the turn on the real scene, views and level files: the start
// sequence up to the first shot, the first shot's charge, locked input, the scroll between
// turns, layouts that cannot be read, and leaving or restarting mid-turn.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "board/BubbleFactory.h"
#include "board/LevelConfigData.h"
#include "data/config/PetConfigItem.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "play/LevelFixture.h"
#include "screens/level/GameView.h"
#include "screens/level/MaskView.h"
#include "screens/level/MenuView.h"
#include "support/TempDir.h"

namespace {

using play_test::LevelFixture;

class GameSystemTest : public LevelFixture {
 protected:
  // A point well above the launcher, straight up the middle: always a valid aim.
  eng::Vector2 AimUp() const { return ScreenOf({0.05f, 2.0f, 0}); }

  // One pet of the first class in fight slot 0, at the given energy.
  Game::PetInfo* LineUpOnePet(int energy) {
    auto* pets = Game::PetData::instance();
    auto configs = pets->GetPetConfigList(1);
    Game::PetInfo* pet = pets->AddPet(configs.at(0)->Id());
    pet->energy = energy;
    pets->GetPetFightList().at(0) = pet->id;
    return pet;
  }

  // Fires one shot up the middle and waits until the turn is over.
  void ShootAndWait() {
    DragTo(AimUp());
    ASSERT_FALSE(system->isControllable()) << "the release did not fire";
    ASSERT_TRUE(StepUntil([&] { return system->isControllable() || !switches.empty(); }, 20));
  }
};

TEST_F(GameSystemTest, StartSequenceShowsTheBoardAndUnlocksWithTheLauncherFilled) {
  ASSERT_TRUE(LoadLevel(1));
  EXPECT_TRUE(system->hasLevel());
  system->Activate();
  // Locked from the start: the mask is up while the board scrolls in.
  EXPECT_FALSE(system->isControllable());
  EXPECT_TRUE(system->maskView()->IsShown());
  EXPECT_GT(map().GetLeftBubbleCount(), 0);
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
  EXPECT_FALSE(system->maskView()->IsShown());
  EXPECT_NE(launcher().GetCurrentEmitBubble(), nullptr);
  EXPECT_EQ(launcher().GetLeftEmitCount(), Game::GameData::instance()->levelData.fireBubbleCount);
  EXPECT_TRUE(system->gameView()->m_infoView->gameObject().activeSelf());
  EXPECT_EQ(system->gameView()->m_textScore->text(), "0");
  // The board's emit point follows the launcher's.
  EXPECT_NEAR(map().GetEmitPosition().y,
              system->bubbleContainer()->InverseTransformPoint(launcher().GetEmitPoint()->position()).y, 1e-3f);
}

TEST_F(GameSystemTest, MaskTapSpeedsUpOnlyTheOpeningScroll) {
  ASSERT_TRUE(LoadLevel(1));
  system->Activate();
  ASSERT_TRUE(StepUntil([&] { return system->bubbleShowProcess() != nullptr; }, 1));
  eng::TweenPtr opening = system->bubbleShowProcess();
  system->maskView()->OnClick();
  EXPECT_FLOAT_EQ(opening->timeScale(), 3.0f);
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
  system->OnMaskViewClick();  // nothing left to speed up
  EXPECT_EQ(system->bubbleShowProcess(), nullptr);
}

// The first shot of a level costs 5 lives (none with infinite lives or after a restart by
// advert) and one energy of every lined-up pet; the advert's free start is spent by it in
// every lives mode; later shots charge nothing.
TEST_F(GameSystemTest, FirstShotChargesOnceAndSpendsTheAdvertStart) {
  struct Case {
    bool infinite, useAd;
    int lifeAfter;
  };
  const Case cases[] = {{false, false, 25}, {false, true, 30}, {true, false, 30}, {true, true, 30}};
  Game::PetInfo* pet = LineUpOnePet(10);
  Play(1);
  auto* user = Game::UserData::instance();
  auto* data = Game::GameData::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "infinite " << c.infinite << " advert " << c.useAd);
    system->RestartGame();
    ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
    user->life = 30;
    user->infiniteLife = c.infinite;
    data->isUseAd = c.useAd;
    int energy = pet->energy;
    ShootAndWait();
    EXPECT_EQ(user->life.value(), c.lifeAfter);
    EXPECT_FALSE(data->isUseAd);
    EXPECT_EQ(pet->energy, energy - 1);
    EXPECT_TRUE(data->hasEmitted);
    ASSERT_TRUE(switches.empty()) << "one shot ended the level";
    ShootAndWait();
    EXPECT_EQ(user->life.value(), c.lifeAfter) << "a second shot charged again";
    EXPECT_EQ(pet->energy, energy - 1);
  }
}

TEST_F(GameSystemTest, AdvertStartDoesNotOutliveTheModule) {
  Play(1);
  Game::GameData::instance()->isUseAd = true;
  system->Deactivate();
  EXPECT_FALSE(Game::GameData::instance()->isUseAd);
}

// While a turn plays out nothing the player does reaches the level: not the back key, not
// a second drag, not the pause button (directly or through the menu).
TEST_F(GameSystemTest, BackKeyDragsAndPauseAreIgnoredWhileLocked) {
  Play(1);
  int shots = launcher().GetLeftEmitCount();
  DragTo(AimUp());
  ASSERT_FALSE(system->isControllable());
  ASSERT_EQ(launcher().GetLeftEmitCount(), shots - 1);
  BackKey();
  Step(2);
  DragTo(AimUp());
  system->menuView()->OnPauseClick();
  system->OnBack();
  Step(2);
  EXPECT_EQ(launcher().GetLeftEmitCount(), shots - 1) << "a second shot fired mid-turn";
  EXPECT_FALSE(system->isDragging());
  EXPECT_TRUE(switches.empty()) << switches.front();
  EXPECT_TRUE(log.Contains("not isControllable"));
  // Once the turn is over the back key pauses, which for now leaves for the map.
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 20));
  BackKey();
  Step(3);
  ASSERT_EQ(switches.size(), 1u);
  EXPECT_EQ(switches[0], "Hall<Game");
  EXPECT_FALSE(Game::GameData::instance()->isWin);
}

TEST_F(GameSystemTest, BackKeyDuringTheOpeningDoesNothing) {
  ASSERT_TRUE(LoadLevel(1));
  system->Activate();
  BackKey();
  Step(3);
  EXPECT_TRUE(switches.empty());
}

TEST_F(GameSystemTest, ReleaseBelowTheLauncherOrOverTheHeadUpPanelFiresNothing) {
  Play(1);
  int shots = launcher().GetLeftEmitCount();
  Press(AimUp());
  Step();
  Release(ScreenOf({0, -6.3f, 0}));  // dragged above, let go below the launcher
  Step();
  EXPECT_FALSE(map().CanHandle() && map().m_linePositions->size() > 1 && system->isDragging());
  eng::Vector3 panel = system->gameView()->m_infoView->Find("Bg")->position();
  Press(AimUp());
  Step();
  Release({panel.x, panel.y});  // over the score panel
  Step();
  EXPECT_TRUE(log.Contains("IsPointerOverGameObject"));
  EXPECT_TRUE(system->isControllable());
  EXPECT_FALSE(system->isDragging());
  EXPECT_EQ(launcher().GetLeftEmitCount(), shots);
}

// After a shot the board scrolls to its new lowest row, over Lerp(0.2, 0.4, |old - new - 1| / 5)
// seconds, and the turn ends when the scroll does; an unchanged lowest row ends it at once.
TEST_F(GameSystemTest, ScrollAfterAShotThatChangesTheLowestRow) {
  struct Case {
    int from, to;
    float seconds;
  };
  const Case cases[] = {{10, 11, 0.28f}, {11, 10, 0.2f}, {20, 10, 0.4f}, {12, 12, 0.0f}};
  Play(1);
  auto* data = Game::GameData::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    // A column of bubbles hanging from the top down to row `from`.
    Game::LevelConfig cfg = data->levelData;
    cfg.bubbleInfos.assign(c.from + 1, std::vector<int>(12, 0));
    cfg.chainInfos.assign(c.from + 1, std::vector<int>(12, 0));
    for (int r = 0; r <= c.from; ++r) cfg.bubbleInfos[r][0] = 1 + r % 5;
    cfg.fireBubbleCount = 30;
    data->levelData = cfg;
    system->RestartGame();
    ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 20));
    ASSERT_EQ(system->currentMaxRow(), c.from);
    if (c.to > c.from) {
      map().PlaceBubble(map().bubbleFactory->MakeBoundBubble(2), {c.to, 0});
    } else {
      for (int r = c.to + 1; r <= c.from; ++r) map().TakeBubble({r, 0});
    }
    system->OnHandleCallback();
    EXPECT_EQ(system->currentMaxRow(), c.to);
    eng::Vector3 target = map().GetBubbleContainerPosition(c.to);
    if (c.seconds == 0) {
      EXPECT_EQ(system->scrollTween(), nullptr);
      continue;
    }
    ASSERT_NE(system->scrollTween(), nullptr);
    EXPECT_NEAR(system->scrollTween()->Duration(), c.seconds, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return system->scrollTween() == nullptr; }, 1));
    EXPECT_NEAR(system->bubbleContainer()->localPosition().y, target.y, 1e-4f);
    EXPECT_TRUE(system->isControllable());
  }
}

class LevelLayoutTest : public GameSystemTest {
 protected:
  void TearDown() override {
    if (!m_root.empty()) {
      eng::AssetPaths::RemoveRoot(m_root);
    }
    GameSystemTest::TearDown();
  }
  // A layout file that shadows the packaged one of the level.
  void WriteLayout(int level, const std::string& text) {
    m_root = m_temp.str();
    std::filesystem::create_directories(m_root + "/LevelData");
    std::ofstream(m_root + "/LevelData/guanqiaTable_" + std::to_string(level) + ".xml") << text;
    eng::AssetPaths::AddRootFront(m_root);
  }
  test::TempDir m_temp;
  std::string m_root;
};

// A level whose layout is missing or broken builds no board: the player gets a toast and,
// a frame later, the map, with the level counted as not won.
TEST_F(LevelLayoutTest, MissingOrBrokenLayoutGivesTheToastAndTheMap) {
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken ? "broken" : "missing");
    int level = broken ? 7 : 4321;
    if (broken) WriteLayout(level, "<person><guanqiaTable id=\"1\"><cos_1>x</cos_1>");
    ASSERT_TRUE(LoadLevel(level));
    EXPECT_FALSE(system->hasLevel());
    Game::GameData::instance()->isWin = true;
    system->Activate();
    EXPECT_TRUE(switches.empty()) << "switched while the module is still loading";
    Step(2);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0], "Hall<Game");
    EXPECT_FALSE(Game::GameData::instance()->isWin);
    EXPECT_EQ(events.lines.back(), std::string("toast ") + Game::GameSystem::kLevelLoadFailedKey);
    system->Deactivate();
    system->UnLoad();
    system.reset();
    switches.clear();
  }
}

// Leaving (unload) or restarting while a shot is in the air leaves nothing of the level
// running: no routine, delayed action or tween of its scope, and the frames after it change
// nothing on the board.
TEST_F(GameSystemTest, UnloadOrRestartMidTurnLeavesNothingRunning) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart" : "unload");
    Play(1);
    DragTo(AimUp());
    ASSERT_FALSE(system->isControllable());
    Step(6);  // in flight
    ASSERT_FALSE(system->scope()->IsIdle());
    if (restart) {
      system->RestartGame();
      EXPECT_EQ(Game::GameData::instance()->score, 0);
      EXPECT_FALSE(system->isControllable());
      // Only the new opening runs; it unlocks a fresh level with every shot back.
      ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
      EXPECT_EQ(launcher().GetLeftEmitCount(), Game::GameData::instance()->levelData.fireBubbleCount);
      EXPECT_EQ(map().m_bubbleEventCount, 0);
    } else {
      system->Deactivate();
      system->UnLoad();
      EXPECT_TRUE(system->scope()->IsIdle());
      EXPECT_EQ(eng::Tweens::PlayingCountById(Game::LevelScope::kTweenId), 0);
      int score = Game::GameData::instance()->score;
      Step(300);
      EXPECT_EQ(Game::GameData::instance()->score, score);
      EXPECT_FALSE(system->isControllable());
      EXPECT_EQ(map().GetLeftBubbleCount(), 0);
    }
    system->Deactivate();
    system->UnLoad();
    system.reset();
  }
}

}  // namespace
