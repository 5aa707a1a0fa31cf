// Dropped bubbles fall on the physics world between the walls and score once, on their
// first touch of "Ground": the plain kinds 0.35 s after it, the shattering kinds at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardFixture.h"
#include "board/BubbleScoreDefine.h"
#include "board/EffectType.h"
#include "board/FallStage.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using board_test::ReactionFixture;

class BubbleFall : public ReactionFixture {
 protected:
  static constexpr float kGroundY = -8.0f;
  void SetUp() override {
    ReactionFixture::SetUp();
    stage = board_test::MakeFallStage(kWidth, kGroundY);
  }
  // Drops the bubble at a cell as a floating group's fall would, playing its event at once.
  Game::BubblePtr Drop(Game::Vector2Int cell) {
    Game::BubblePtr b = map->GetBubble(cell)->shared_from_this();
    Game::BubbleEventPtr e = b->OnDrop(*map);
    e->ExcuteNext();
    e->action();
    return b;
  }
  board_test::FallStage stage;
};

TEST_F(BubbleFall, EachFallenBubbleScoresOnceOnTheGroundAfterBouncingOffTheWallAndEachOther) {
  Place({{0, 0, 1}, {0, 1, 2}, {1, 0, 3}, {1, 1, 4}});
  // The fixture's random source gives every fall the strongest push to the left and down.
  std::vector<Game::BubblePtr> dropped;
  for (Game::Vector2Int c : {Game::Vector2Int{0, 0}, {0, 1}, {1, 0}, {1, 1}}) dropped.push_back(Drop(c));
  for (auto& b : dropped) {
    ASSERT_TRUE(b->m_rigidbody2D);
    EXPECT_TRUE(b->m_rigidbody2D->simulated());
  }
  float leftmost = 0;
  bool scoredBeforeLow = false;
  for (int i = 0; i < 60 * 4; ++i) {
    app.Step();
    for (auto& b : dropped)
      if (eng::Transform* t = b->transform(); t && t->gameObject().activeSelf()) {
        leftmost = std::min(leftmost, t->position().x);
        // No score while every bubble is still well above the ground.
        if (!scores.empty() && t->position().y > kGroundY + 2) scoredBeforeLow = true;
      }
  }
  // The push carried them into the left wall, which held them on the board.
  EXPECT_LT(leftmost, -kWidth / 2 + Game::Bubble::Width);
  EXPECT_GE(leftmost, -kWidth / 2 - 0.05f);
  EXPECT_FALSE(scoredBeforeLow);
  ASSERT_EQ(scores.size(), 4u);
  for (int s : scores) EXPECT_EQ(s, Game::BubbleScoreDefine::GetDropScore(map->comboCount));
  EXPECT_EQ(effects.Count(Game::EffectType::Pop), 4);
  // Landed bubbles are back in their pools with the physics off.
  for (auto& b : dropped) EXPECT_FALSE(b->m_rigidbody2D && b->m_rigidbody2D->simulated());
}

TEST_F(BubbleFall, PlainKindsScoreAPauseAfterTheGroundAndShatteringKindsAtOnce) {
  struct Case {
    int type;
    float pause;
    int effect;
  };
  const Case cases[] = {
      {1, 0.35f, Game::EffectType::Pop}, {29, 0.0f, Game::EffectType::Rebound}, {20, 0.0f, Game::EffectType::PopStone}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Place({{0, 5, c.type}});
    scores.clear();
    effects.played.clear();
    Game::BubblePtr b = Drop({0, 5});
    float touched = -1, scored = -1;
    for (int i = 0; i < 60 * 4 && scored < 0; ++i) {
      app.Step();
      // The collider's radius grows with the 1.04 scale of a handed-out bubble.
      if (touched < 0 && b->transform()->position().y <= kGroundY + 0.3f * 1.04f + 0.02f) touched = eng::Time::time();
      if (!scores.empty()) scored = eng::Time::time();
    }
    ASSERT_GE(touched, 0);
    ASSERT_GE(scored, 0);
    EXPECT_NEAR(scored - touched, c.pause, 0.05f);
    EXPECT_EQ(effects.Count(c.effect), 1);
    EXPECT_EQ(scores.size(), 1u);
  }
}

}  // namespace
