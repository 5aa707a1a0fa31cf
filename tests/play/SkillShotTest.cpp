#include "play/EffectIds.h"
#include "play/PlayFixture.h"

using namespace play_test;
using Game::Vector2Int;

namespace {
constexpr int Bl = 1, R = 3, G = 4;
}

using SkillShot = PlayFixture;

TEST_F(SkillShot, RainbowPopsEveryJoinedColourAndItself) {
  // Lands under a red and a blue; the second blue is joined to the first.
  Place({{0, 3, R}, {0, 4, Bl}, {0, 5, Bl}, {0, 11, G}});
  ShootAt(1, 3, 24);
  ASSERT_EQ(finalPoint, (Vector2Int{1, 3}));
  EXPECT_EQ(TypeAt(0, 3) + TypeAt(0, 4) + TypeAt(0, 5) + TypeAt(1, 3), 0);
  EXPECT_EQ(TypeAt(0, 11), G);
  EXPECT_EQ(map->comboCount, 1);
  EXPECT_EQ(dataCalls, 1);  // at once, before the flight
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(TimesOf(Game::EffectIds::Pop).size(), 4u);
  EXPECT_EQ(ScoreSum(), 4 * (15 * 1 + 35));
}

TEST_F(SkillShot, RainbowWithNoColourNeighbourPopsOnlyItself) {
  Place({{0, 11, G}});
  map->comboCount = 2;
  ShootAt(0, 2, 24);
  EXPECT_EQ(map->GetLeftBubbleCount(), 1);
  EXPECT_EQ(map->comboCount, 0);
  RunToEnd();
  EXPECT_EQ(endCalls, 1);
}

// A bomb or lightning that reaches no other bubble still removes itself and resets the
// combo; the turn lasts at least the 0.4 s of its own wave after the landing.
class BlastReachesNothing : public PlayFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BlastReachesNothing, RemovesItselfAndResetsTheCombo) {
  // An empty board of a save-the-dragons level with a dragon still to save elsewhere: the
  // lightning's row and the bomb's reach hold nothing.
  Build({}, 0);
  map->m_leftDragonBubbleCount = 1;
  map->comboCount = 2;
  auto shot = ShootAt(0, 2, GetParam());
  ASSERT_EQ(finalPoint, (Vector2Int{0, 2}));
  EXPECT_EQ(TypeAt(0, 2), 0);
  EXPECT_EQ(map->GetLeftBubbleCount(), 0);
  EXPECT_EQ(map->comboCount, 0);
  EXPECT_EQ(dataCalls, 1);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  float flight = (map->GetBubblePosition(0, 2) - eng::Vector3{0, kEmitY, 0}).magnitude() / 21.0f;
  EXPECT_GE(endTime - shotTime, flight + 0.4f - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlastReachesNothing, ::testing::Values(13, 22),
                         [](const auto& info) { return info.param == 13 ? "lightning" : "bomb"; });

TEST_F(SkillShot, FireBurnsThePathButNotAChainedBubble) {
  // A red held by a mid chain at (0, 5) and a blue hanging beside it, both on the path.
  Place({{0, 5, 2100 + R}, {0, 4, G}, {1, 4, Bl}, {0, 11, G}});
  ShootAt(0, 5, 25);
  EXPECT_EQ(TypeAt(1, 4), 0);     // burnt
  EXPECT_EQ(TypeAt(0, 5), R);     // chained: no reaction, stays
  EXPECT_EQ(map->comboCount, 1);  // the chained cell was on the burn list all the same
  EXPECT_EQ(dataCalls, 1);
  const int pops = static_cast<int>(TimesOf(Game::EffectIds::Pop).size());
  EXPECT_EQ(pops, 0);  // nothing plays before the fire reaches it
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_GE(TimesOf(Game::EffectIds::Pop).size(), 1u);
  EXPECT_GT(TimesOf(Game::EffectIds::Pop).front(), shotTime);
}

TEST_F(SkillShot, FirePassingNothingResetsTheCombo) {
  Place({{0, 11, G}});
  map->comboCount = 3;
  ShootAt(0, 2, 25);
  EXPECT_EQ(map->comboCount, 0);
  RunToEnd();
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(map->GetLeftBubbleCount(), 1);
}

TEST_F(SkillShot, WonLevelFliesTheLeftShotsAndScoresEachBeforeTheEnd) {
  Place({{0, 0, R}, {0, 1, R}});
  launcher->SetEmitCount(3);
  launcher->InitEmitBubble(*map, nullptr);
  for (int i = 0; i < 70; ++i) app.Step();
  scores.clear();
  ShootAt(0, 2, R);
  RunToEnd();
  ASSERT_EQ(endCalls, 1);
  EXPECT_EQ(launcher->GetLeftEmitCount(), 0);
  int bonus = static_cast<int>(std::count(scores.begin(), scores.end(), 30));
  EXPECT_EQ(bonus, 3);
  EXPECT_EQ(TimesOf(Game::EffectIds::PopLight).size(), 3u);
  EXPECT_GE(endTime, TimesOf(Game::EffectIds::PopLight).back());
}
