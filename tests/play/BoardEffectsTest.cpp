// The board effects built from the effect templates of scene "Game": every effect ends on
// its own animation's events, once, and also when its level is left while it plays.
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/BubbleScoreController.h"
#include "board/BubbleScoreHandler.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "play/AnimationEffectHandler.h"
#include "play/EffectIds.h"
#include "play/EffectTimeline.h"
#include "play/LevelEffectController.h"
#include "play/LevelScope.h"
#include "play/PlayTweenHooks.h"
#include "play/ReboundBubbleEffectHandler.h"
#include "play/SkeletalEffectHandler.h"

namespace {

using board_test::LogCapture;
namespace Ids = Game::EffectIds;

// The ids that PlayAll starts in a loop and whose handlers and callback counts are checked one by
// one. Add2 and Del2 are not here: they go through their own call and are counted in tokens.
const int kRegistered[] = {Ids::Bomb1,     Ids::Pop,         Ids::PopIce,   Ids::Lightning,    Ids::Arrow,
                           Ids::StarDrop,  Ids::PopDragon,   Ids::PopBomb,  Ids::PopLightning, Ids::PopChain,
                           Ids::RandomFog, Ids::BubbleShake, Ids::PopSpine, Ids::DirtFade,     Ids::PopLight,
                           Ids::PopStone,  Ids::DragonFly,   Ids::Cloud,    Ids::Rebound};

// Loads the game scene and builds an effect controller on its real containers, next to a level
// scope that a test can stop. Callbacks only add to counters, so a test can tell a callback that
// never ran from one that ran twice.
class BoardEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::PlayTweenHooks::Install();
    // The scene builder is installed before the scene is loaded, and a frame is stepped before
    // GameRoot is looked up. The container lookups below depend on that root, hence the assertion.
    eng::Templates::InstallSceneBuilder();
    eng::SceneManager::LoadScene("Scene/Game", eng::LoadSceneMode::Additive);
    app.Step();
    eng::GameObject* root = eng::GameObject::Find("GameRoot");
    ASSERT_NE(root, nullptr);
    container = root->transform().Find("Content/EffectContainer");
    bubbles = root->transform().Find("Content/BubbleContainer");
    scopeObject = eng::GameObject::Create("LevelScope");
    scope = scopeObject->AddComponent<Game::LevelScope>();
    effects = std::make_unique<Game::LevelEffectController>(container);
    effects->m_bubbleContainer = bubbles;
  }
  // Plays every effect once in its every form, counting the callbacks the callers gave.
  void PlayAll() {
    for (int id : kRegistered) {
      effects->PlayEffect(true, id, {0.5f, 1, 0}, eng::Vector3{});
      // The id is captured by value, so a callback that runs many frames later still counts under
      // its own effect.
      effects->PlayEffect(false, id, {0, 0, 0}, [this, id] { ++mids[id]; });
    }
    effects->PlayEffect(true, Ids::DragonFly, {0, 0, 0}, {2, 5, 0}, [this] { ++flights; });
    effects->PlayEmitBubbleAddOrDelEffect(Ids::Add2, {1, 1, 0}, {0, -5, 0}, [this] { ++tokens; });
    effects->PlayEmitBubbleAddOrDelEffect(Ids::Del2, {1, 1, 0}, {0, -5, 0}, [this] { ++tokens; });
    effects->PlayStar({0, 0, 0}, {2, 6, 0}, [this] { ++stars; });
    effects->PlayCombo(true, 3, {0, 0, 0});
    effects->PlayDropEffect(true, 12, {0, 0, 0});
  }
  // Counts 60 frames to a second and drops any fraction of a frame: Run(0.5f) makes 30 steps.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) app.Step();
  }
  // Declared first and so destroyed last: the controller in effects, a later member, is gone
  // before the app is.
  eng::App app;
  eng::Transform* container = nullptr;
  eng::Transform* bubbles = nullptr;
  eng::GameObject* scopeObject = nullptr;
  Game::LevelScope* scope = nullptr;
  std::unique_ptr<Game::LevelEffectController> effects;
  std::map<int, int> mids;
  int flights = 0, tokens = 0, stars = 0;
};

// Plays two full rounds. The first must end with every copy back in its pool and each callback run
// the expected number of times; the second must then need no new Pop copies.
TEST_F(BoardEffects, EveryEffectEndsOnItsOwnClipOnceAndIsReused) {
  // Every template of the scene's effect container: none falls back to the stand-in timeline.
  ASSERT_GE(container->childCount(), 32);
  for (int i = 0; i < container->childCount(); ++i) {
    eng::GameObject& t = container->GetChild(i)->gameObject();
    EXPECT_TRUE(Game::EffectTimeline::HasClip(t)) << t.name();
  }
  LogCapture log;
  PlayAll();
  // Checked both in the handler and in the text mesh, so a number that is stored but not drawn
  // would fail.
  EXPECT_EQ(effects->m_comboEffectHandler->text(), "3");
  auto* comboText = container->Find("Combo/Root/Text")->gameObject().GetComponent<eng::TextMesh>();
  ASSERT_NE(comboText, nullptr);
  EXPECT_EQ(comboText->text, "3");
  Run(3.0f);
  // Equal idle and made counts mean no copy is still out. Reading mids for an id that never called
  // back creates a zero, which is what Cloud and Rebound expect.
  for (int id : kRegistered) {
    SCOPED_TRACE(id);
    Game::BubbleEffectHandler& h = effects->handler(id);
    EXPECT_EQ(h.IdleCount(), h.MadeCount()) << "every copy back in its pool";
    // Particle and shatter effects never call a mid callback.
    EXPECT_EQ(mids[id], id == Ids::Cloud || id == Ids::Rebound ? 0 : 1);
  }
  EXPECT_EQ(flights, 1);
  // One call each for Add2 and Del2; the second round brings the total to 4.
  EXPECT_EQ(tokens, 2);
  EXPECT_EQ(stars, 1);
  EXPECT_FALSE(container->Find("Combo")->gameObject().activeSelf());
  EXPECT_FALSE(container->Find("Great")->gameObject().activeSelf());
  EXPECT_EQ(log.Count("Internal error"), 0);
  // A second round reuses what the first made.
  int made = effects->handler(Ids::Pop).MadeCount();
  // Safe to compare only after the first round has fully ended, since copies still in play could
  // not be reused.
  PlayAll();
  Run(3.0f);
  EXPECT_EQ(effects->handler(Ids::Pop).MadeCount(), made);
  EXPECT_EQ(flights, 2);
  EXPECT_EQ(tokens, 4);
}

TEST_F(BoardEffects, LeavingTheLevelMidPlayEndsEveryEffectOnceAndRunsNothingLater) {
  PlayAll();
  Run(0.3f);
  // Handles instead of raw pointers, because leaving the level may destroy some of these objects.
  // The loop below accepts either outcome: destroyed, or still there but inactive.
  std::vector<eng::Handle<eng::GameObject>> shown;
  for (int i = 0; i < container->childCount(); ++i)
    if (container->GetChild(i)->gameObject().activeSelf()) shown.emplace_back(&container->GetChild(i)->gameObject());
  ASSERT_FALSE(shown.empty());
  LogCapture log;
  // The scope stops first and the controller is destroyed next. The three seconds that follow give
  // any leftover timer or tween time to fire, which would show in the counters or the log.
  scope->Stop();
  effects.reset();
  Run(3.0f);
  for (auto& h : shown) {
    if (h) {
      EXPECT_FALSE(h->activeSelf()) << h->name();
    }
  }
  // Leaving drops the callbacks instead of running them early, so both counts stay at zero.
  EXPECT_EQ(flights, 0);
  EXPECT_EQ(tokens, 0);
  EXPECT_EQ(log.Count("Internal error"), 0);
}

TEST_F(BoardEffects, AShatteredMirrorsPiecesFlyOnThePhysicsWorldAndAreGatheredAfterTwoSeconds) {
  effects->PlayEffect(true, Ids::Rebound, {0, 0, 0}, eng::Vector3{});
  auto& handler = static_cast<Game::ReboundBubbleEffectHandler&>(effects->handler(Ids::Rebound));
  eng::GameObject* shard = nullptr;
  for (int i = 0; i < container->childCount() && !shard; ++i) {
    eng::GameObject& g = container->GetChild(i)->gameObject();
    // The name alone is not enough to pick the played copy: it must also be active and known to
    // the handler.
    if (g.name() == "Rebound" && g.activeSelf() && handler.effect(&g)) shard = &g;
  }
  ASSERT_NE(shard, nullptr);
  const auto* e = handler.effect(shard);
  ASSERT_EQ(e->m_pieces.size(), 4u);
  Run(0.5f);
  for (size_t i = 0; i < e->m_pieces.size(); ++i) {
    eng::Rigidbody2D* piece = e->m_pieces[i].get();
    EXPECT_TRUE(piece->simulated());
    // Pushed outwards on its own side.
    float dx = piece->transform().localPosition().x - e->m_positions[i].x;
    // Positive only if the piece moved away from the centre on its own side. A piece starting at x
    // = -0.2 and now at -0.5 has dx = -0.3, and the product is 0.06.
    EXPECT_GT(dx * e->m_positions[i].x, 0) << i;
  }
  // With the 0.5 seconds already run this makes 2.1, just past the two-second gathering.
  Run(1.6f);
  EXPECT_FALSE(shard->activeSelf());
  for (size_t i = 0; i < e->m_pieces.size(); ++i) {
    EXPECT_FALSE(e->m_pieces[i]->simulated());
    // Pieces must return to their exact starting places, or the next use of this copy would begin
    // already scattered.
    EXPECT_EQ(e->m_pieces[i]->transform().localPosition(), e->m_positions[i]);
  }
  EXPECT_EQ(handler.IdleCount(), handler.MadeCount());
}

TEST_F(BoardEffects, ScoreNumbersShowTheirPointsAndGoBackToTheirPool) {
  Game::BubbleScoreController scores(container);
  scores.PlayScore(65, 3, {0, 0, 0});
  eng::Transform* shown = nullptr;
  for (int i = 0; i < container->childCount(); ++i) {
    eng::Transform* t = container->GetChild(i);
    // Requires the object to be active, so an idle one of the same name is not taken for the
    // number on show.
    if (t->gameObject().name() == "ScoreRed" && t->gameObject().activeSelf()) shown = t;
  }
  ASSERT_NE(shown, nullptr);
  auto* text = shown->Find("Root/Text")->gameObject().GetComponent<eng::TextMesh>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "65");
  // The second argument of PlayScore, 3, selects this handler; its active count must fall back to
  // zero once the number has played.
  EXPECT_EQ(scores.handler(3)->countActive(), 1);
  Run(1.5f);
  EXPECT_EQ(scores.handler(3)->countActive(), 0);
  EXPECT_FALSE(shown->gameObject().activeSelf());
}

}  // namespace

namespace {

// The skeletal kind the game does not register: its moving form waits, flies, gives its
// object back and calls the end callback once; the next flight reuses the object.
TEST(SkeletalEffect, AFlightWaitsFliesAndEndsOnceOnAReusedObject) {
  eng::App app;
  Game::PlayTweenHooks::Install();
  eng::GameObject* root = eng::GameObject::Create("EffectContainer");
  eng::GameObject* source = eng::GameObject::Create("Fly", &root->transform());
  Game::SkeletalEffectHandler handler(&source->transform());
  int ends = 0;
  // Captures ends by reference, which holds because the flight finishes before the test returns.
  handler.PlayMoveEffect(&root->transform(), {0, 0, 0}, {3, 0, 0}, [&] { ++ends; });
  for (int i = 0; i < 27; ++i) app.Step();  // still waiting at the start
  EXPECT_EQ(ends, 0);
  // Nothing idle yet: the object is out for the whole flight, including the wait before it moves.
  EXPECT_EQ(handler.SkeletalIdleCount(), 0);
  for (int i = 0; i < 60; ++i) app.Step();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(handler.SkeletalIdleCount(), 1);
  handler.PlayMoveEffect(&root->transform(), {0, 0, 0}, {3, 0, 0}, [&] { ++ends; });
  // Ninety frames cover a whole flight, which took at most 27 + 60 = 87 the first time. A made
  // count still at 1 shows that the object was reused.
  for (int i = 0; i < 90; ++i) app.Step();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(handler.SkeletalMadeCount(), 1);
}

}  // namespace
