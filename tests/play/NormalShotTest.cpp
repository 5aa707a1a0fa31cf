#include <algorithm>

#include "board/BubbleType.h"
#include "play/DropEffectHandler.h"
#include "play/EffectIds.h"
#include "play/NormalBubbleEmitHandler.h"
#include "play/PlayFixture.h"

using namespace play_test;
using Game::Vector2Int;

namespace {
constexpr int R = 3, B = 1;
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

using NormalShot = PlayFixture;

// Ring timing of a popped group: a line from the shot pops in three rings, a triangle in
// two, rings 0.075 s apart (rounded up to whole frames).
struct RingCase {
  const char* name;
  std::vector<std::tuple<int, int, int>> cells;
  Vector2Int landing;
  int rings;
};

class NormalShotRings : public PlayFixture, public ::testing::WithParamInterface<RingCase> {};

TEST_P(NormalShotRings, PopsRingByRingAndFinishesTheTurn) {
  const RingCase& c = GetParam();
  std::vector<std::vector<int>> rows(2, std::vector<int>(12, 0));
  for (auto [r, col, v] : c.cells) rows[r][col] = v;
  rows[0][11] = B;  // keeps the clear-all level going
  Build(rows);
  auto shot = ShootAt(c.landing.x, c.landing.y, R);
  ASSERT_EQ(finalPoint, c.landing);

  // The grid holds the outcome as soon as Handle returns.
  for (auto [r, col, v] : c.cells) EXPECT_EQ(TypeAt(r, col), 0) << r << "," << col;
  EXPECT_EQ(TypeAt(c.landing.x, c.landing.y), 0);
  EXPECT_EQ(TypeAt(0, 11), B);
  EXPECT_EQ(map->comboCount, 1);
  EXPECT_EQ(dataCalls, 0);  // posted to the next frame
  app.Step();
  EXPECT_EQ(dataCalls, 1);

  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  auto pops = TimesOf(Game::EffectIds::Pop);
  ASSERT_EQ(pops.size(), 3u);
  std::sort(pops.begin(), pops.end());
  pops.erase(std::unique(pops.begin(), pops.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
             pops.end());
  ASSERT_EQ(static_cast<int>(pops.size()), c.rings);
  for (int k = 1; k < c.rings; ++k) {
    EXPECT_GE(pops[k] - pops[k - 1], 0.075f - 1e-4f);
    EXPECT_LE(pops[k] - pops[k - 1], 0.075f + kFrame + 1e-4f);
  }
  EXPECT_EQ(SoundCount("Audio/game/no_clear"), 0);
  EXPECT_EQ(ScoreSum(), 3 * (15 * 1 + 35));
}

INSTANTIATE_TEST_SUITE_P(Groups, NormalShotRings,
                         ::testing::Values(RingCase{"line", {{0, 4, R}, {0, 5, R}}, {0, 6}, 3},
                                           RingCase{"triangle", {{0, 5, R}, {0, 6, R}}, {1, 5}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NormalShot, TwoGroupOnlyShakesAndResetsTheCombo) {
  Place({{0, 5, R}, {0, 6, B}, {0, 0, B}});
  map->comboCount = 3;
  auto shot = ShootAt(1, 5, R);
  ASSERT_EQ(finalPoint, (Vector2Int{1, 5}));
  EXPECT_EQ(TypeAt(1, 5), R);  // settled
  EXPECT_EQ(TypeAt(0, 5), R);
  EXPECT_EQ(map->comboCount, 0);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(SoundCount("Audio/game/no_clear"), 1);
  EXPECT_EQ(TimesOf(Game::EffectIds::BubbleShake).size(), 1u);
  EXPECT_TRUE(TimesOf(Game::EffectIds::Pop).empty());
  EXPECT_TRUE(scores.empty());
}

// A red pair on top holds a column of blues; the shot completes the red group and the
// column drops. The banner follows the count; the turn ends only once every dropped
// bubble has landed and scored, and the score is the independent sum.
struct DropCase {
  int drops;
  const char* banner;  // nullptr: none
};

class NormalShotDrops : public PlayFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(NormalShotDrops, BannerAndScoreOfTheDrop) {
  const DropCase& c = GetParam();
  std::vector<std::vector<int>> rows(c.drops + 1, std::vector<int>(12, 0));
  rows[0][2] = R;
  rows[0][3] = R;
  rows[0][11] = B;
  for (int r = 1; r <= c.drops; ++r) rows[r][2] = B;
  Build(rows);
  ShootAt(0, 4, R);
  EXPECT_EQ(TypeAt(0, 2) + TypeAt(0, 3), 0);  // the red group popped
  for (int r = 1; r <= c.drops; ++r) EXPECT_EQ(TypeAt(r, 2), 0);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(falls->PendingCount(), 0);
  const int combo = 1;
  EXPECT_EQ(ScoreSum(), 3 * (15 * combo + 35) + c.drops * (15 * combo + 15));
  for (const char* name : {"Good", "Great", "Excellent"}) {
    bool shown = c.banner && std::string(c.banner) == name;
    EXPECT_EQ(SoundCount(std::string("Audio/game/SE_") + name), shown ? 1 : 0) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, NormalShotDrops,
                         ::testing::Values(DropCase{4, nullptr}, DropCase{5, "Good"}, DropCase{11, "Great"},
                                           DropCase{16, "Excellent"}),
                         [](const auto& info) { return "drop" + std::to_string(info.param.drops); });

TEST_F(NormalShot, SecondScoringShotShowsComboOne) {
  Place({{0, 0, R}, {0, 1, R}, {0, 8, B}, {0, 9, B}, {0, 11, 4}});
  ShootAt(0, 2, R);
  RunToEnd();
  EXPECT_TRUE(effects->m_comboEffectHandler->text().empty());
  ShootAt(0, 10, B);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(map->comboCount, 2);
  EXPECT_EQ(effects->m_comboEffectHandler->text(), "1");
  EXPECT_EQ(SoundCount("Audio/game/combo1"), 1);
}

TEST_F(NormalShot, LastBubblesClearedDropTheRestAndWaitForLandings) {
  // Clear-all level: the popped group was the last active bubbles, so the whole board
  // drops; the end callback waits for those landings.
  Place({{0, 0, R}, {0, 1, R}});
  ShootAt(0, 2, R);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(map->GetLeftBubbleCount(), 0);
  EXPECT_EQ(falls->PendingCount(), 0);
}

// The effect and launcher scenes can go before the shot that shows them: nothing of them
// plays, and the shot still pops, drops and ends its turn.
TEST_F(NormalShot, EffectAndLauncherScenesDestroyedBeforeTheShotShowNothingAndTheTurnEnds) {
  Place({{0, 0, R}, {0, 1, R}, {1, 1, B}, {0, 8, B}, {0, 9, B}, {0, 11, 4}});
  eng::Destroy(effectRoot);
  eng::Destroy(emitRoot);
  app.Step();
  EXPECT_EQ(launcher->GetEmitContainer(), nullptr);
  EXPECT_EQ(launcher->GetEmitPoint(), nullptr);

  ShootAt(0, 2, R);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(TypeAt(0, 0), 0);
  EXPECT_EQ(TypeAt(1, 1), 0);  // dropped
  ShootAt(0, 10, B);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(map->comboCount, 2);
  EXPECT_TRUE(effects->m_comboEffectHandler->text().empty());  // no popup to show it
  EXPECT_EQ(SoundCount("Audio/game/combo1"), 0);

  // The launcher's own shows: a booster still takes effect, the count is shown at once.
  int ended = 0;
  launcher->ShowAdd5Effect([&] { ++ended; });
  EXPECT_EQ(ended, 1);
  launcher->m_controllerView->DoAnimEmitCountChange(5);
  EXPECT_EQ(launcher->m_controllerView->shownCount(), 5);
  launcher->m_controllerView->ShowBubbleLight(R);
  EXPECT_FALSE(launcher->m_controllerView->IsLightOn());
}

namespace {
struct ArmedNormal : Game::NormalBubbleEmitHandler {
  using NormalBubbleEmitHandler::NormalBubbleEmitHandler;
  void Arm(std::function<void()> end) { m_handleCallback = std::move(end); }
};
}  // namespace

TEST_F(NormalShot, BottomExitIsRemovedWithoutSettling) {
  // Next to two reds: settled, it would pop a group of three.
  Place({{0, 0, R}, {0, 1, R}, {0, 11, B}});
  map->m_finalPoint = {1, 0};
  map->m_bottomExit = true;
  map->comboCount = 2;
  auto shot = factory.MakeBoundBubble(R);
  shot->transform()->SetParent(container, false);
  ArmedNormal handler(context);
  handler.Arm([this] { ++endCalls; });
  scope->Run(handler.OnBeginHandle({{0, kEmitY, 0}, {0, -20, 0}}, *map, shot));
  EXPECT_EQ(TypeAt(1, 0), 0);
  EXPECT_EQ(TypeAt(0, 0), R);
  EXPECT_EQ(TypeAt(0, 1), R);
  EXPECT_EQ(map->comboCount, 0);
  RunToEnd();
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(SoundCount("Audio/game/no_clear"), 0);
  EXPECT_TRUE(TimesOf(Game::EffectIds::BubbleShake).empty());
  EXPECT_TRUE(scores.empty());
}

TEST_F(NormalShot, DropsThatNeverLandScoreAtTheTimeOut) {
  stage.ground->SetActive(false);  // nothing ever reaches the ground
  std::vector<std::vector<int>> rows(4, std::vector<int>(12, 0));
  rows[0][2] = R;
  rows[0][3] = R;
  rows[0][11] = B;
  for (int r = 1; r <= 3; ++r) rows[r][2] = B;
  Build(rows);
  ShootAt(0, 4, R);
  RunToEnd(20);
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(falls->PendingCount(), 0);
  EXPECT_EQ(ScoreSum(), 3 * 50 + 3 * 30);  // the stragglers scored before the end
  EXPECT_GE(endTime - falls->LastStartTime(), 3.0f - 1e-3f);
  EXPECT_LE(endTime - falls->LastStartTime(), 3.0f + 0.1f);
}

TEST_F(NormalShot, IceBesideThePoppedGroupThawsIntoTheShotsColourAndIceElsewhereStays) {
  const int ice = Game::BubbleType::BUBBLE_ICE;
  // Ice at (1, 3) touches the group's (0, 4); ice at (1, 9) touches none of it. Blue
  // bubbles in row 0 hold both.
  Place({{0, 4, R}, {0, 5, R}, {0, 3, B}, {0, 9, B}, {1, 3, ice}, {1, 9, ice}});
  auto shot = ShootAt(0, 6, R);
  ASSERT_EQ(finalPoint, (Vector2Int{0, 6}));
  EXPECT_EQ(TypeAt(0, 4), 0);
  EXPECT_EQ(TypeAt(1, 3), R);
  EXPECT_EQ(TypeAt(1, 9), ice);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(TypeAt(1, 3), R);
}

TEST_F(NormalShot, TransparentOnThePathBurnsWhenThePassingShotReachesIt) {
  // A transparent bubble straight below the landing cell.
  Place({{0, 5, R}, {0, 6, R}, {0, 0, B}, {3, 5, 32}});
  auto shot = Shoot({0, 0, 0}, B);                   // straight up the middle
  EXPECT_EQ(finalPoint.x, 4);                        // the aim shown to the player stops at it
  ASSERT_EQ(map->m_finalPoint, (Vector2Int{1, 5}));  // the shot passes through
  EXPECT_EQ(TypeAt(3, 5), 0);                        // burnt in the calculation
  EXPECT_EQ(TypeAt(1, 5), B);
  EXPECT_TRUE(TimesOf(Game::EffectIds::Pop).empty());
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  auto pops = TimesOf(Game::EffectIds::Pop);
  ASSERT_EQ(pops.size(), 1u);
  const eng::Vector3 emit{0, kEmitY, 0};
  float reach = ((map->GetBubblePosition(3, 5) - emit).magnitude() - 0.6f * Game::Bubble::Width) / 21.0f;
  float landing = (map->GetBubblePosition(1, 5) - emit).magnitude() / 21.0f;
  EXPECT_NEAR(pops[0] - shotTime, reach, 2.5f / 60);
  EXPECT_LT(pops[0] - shotTime, landing);
}

namespace {

// Every cell of the grid holds a bubble: there is nowhere to land, and the shot must not
// take a cell that is held.
TEST_F(NormalShot, AShotAtABoardWithNoFreeCellLosesNoBubble) {
  std::vector<std::vector<int>> rows;
  for (int r = 0; r < Game::BubbleMap::RowCount; ++r) {
    std::vector<int> row(12, 0);
    for (int c = 0; c < (r % 2 ? 11 : 12); ++c) row[c] = 1 + (r * 3 + c) % 5;
    rows.push_back(row);
  }
  for (eng::Vector3 aim : {eng::Vector3{0.01f, 10, 0}, eng::Vector3{3, 10, 0}, eng::Vector3{-2, 5, 0}}) {
    Build(rows);
    eng::Vector3 touch = map->GetEmitPosition() + aim;
    std::vector<Game::Bubble*> before;
    for (int r = 0; r < Game::BubbleMap::RowCount; ++r)
      for (int c = 0; c < 12; ++c) before.push_back(map->GetBubble({r, c}));
    auto shot = Shoot(touch, R);
    EXPECT_TRUE(map->IsBottomExit()) << "no landing cell: the shot is taken off";
    RunToEnd();
    EXPECT_EQ(endCalls, 1);
    size_t i = 0;
    for (int r = 0; r < Game::BubbleMap::RowCount; ++r)
      for (int c = 0; c < 12; ++c, ++i) {
        ASSERT_EQ(map->GetBubble({r, c}), before[i]) << "cell " << r << "," << c;
        ASSERT_NE(map->GetBubble({r, c}), shot.get());
      }
  }
}

}  // namespace
