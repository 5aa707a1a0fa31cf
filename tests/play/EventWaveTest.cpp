/*
 * Runs bubble events through the handler's three players on simulated frames and compares the
 * engine time of each action with the expected pace, then covers the handler registry, a stop in
 * mid-shot, the effect pools, the drop banners and the star flight. In the timing test a tree of
 * events goes into a routine on the scope, the app steps frame by frame, and the actions write
 * their times back into the tree. Nothing advances between steps, so a test first steps past the
 * expected end and then looks at the result.
 */
#include "play/DropEffectHandler.h"
#include "play/EffectIds.h"
#include "play/NormalBubbleEmitHandler.h"
#include "play/PlayFixture.h"

using namespace play_test;
using Game::BubbleEventPtr;

namespace {

// Actions run on frame steps, so a measured time may be off by up to one frame; the time checks
// allow that plus a small float margin.
constexpr float kFrame = 1.0f / 60.0f;

// parent -> child -> grandchild, each recording when its action played.
struct Tree {
  // -1 means the action has not played, which the test checks before it compares times.
  std::vector<float> times = std::vector<float>(3, -1);
  BubbleEventPtr root;
  explicit Tree(float childWait = 0.05f) {
    // The actions hold a pointer to this tree, so it must stay where it is until the routine has
    // finished; a copied or moved tree would leave them writing into the old one.
    auto make = [this](int i) {
      auto e = Game::MakeBubbleEvent();
      e->action = [this, i] { times[i] = eng::Time::time(); };
      return e;
    };
    root = make(0);
    auto child = make(1);
    child->EffectWaitTime = childWait;
    root->nextEvents.push_back(child);
    child->nextEvents.push_back(nullptr);  // skipped
    child->nextEvents.push_back(make(2));
  }
};

enum class Player { Waves, Wait, Next };

struct WaveCase {
  const char* name;
  Player player;
  float rootWait;               // the parent's EffectWaitTime
  // Indexed like Tree's times. In the "wait" case the child plays after the root's 0.1 s, and the
  // grandchild after the child's own 0.05 s more, at 0.15.
  std::vector<float> expected;  // play times after the start
  float emptyFlag;              // when an empty list raises the flag
};

}  // namespace

class EventWaves : public PlayFixture, public ::testing::WithParamInterface<WaveCase> {
 protected:
  // Only the Next player takes a delay, the 0.1 s before its first event; that is why its whole
  // row of expected times starts at 0.1 and not at 0.
  eng::Routine Make(Player p, std::vector<BubbleEventPtr> list, Game::EndFlagPtr flag) {
    auto* h = handlers.GetBubbleAdapter(1);
    switch (p) {
      case Player::Waves: return h->PlayBubbleEvents(std::move(list), flag, true);
      case Player::Wait: return h->PlayWaitBubbleEvents(std::move(list), flag, true);
      default: return h->PlayNextBubbleEvents(std::move(list), 0.1f, flag, true);
    }
  }
};

TEST_P(EventWaves, GenerationsFollowAtTheirPace) {
  const WaveCase& c = GetParam();
  Tree tree;
  tree.root->EffectWaitTime = c.rootWait;
  float start = eng::Time::time();
  // The null ahead of the root must neither stop the player nor take up time.
  scope->Run(Make(c.player, {nullptr, tree.root}, nullptr));
  for (int i = 0; i < 60; ++i) app.Step();
  for (size_t i = 0; i < c.expected.size(); ++i) {
    ASSERT_GE(tree.times[i], 0) << i;
    EXPECT_NEAR(tree.times[i] - start, c.expected[i], kFrame + 1e-4f) << c.name << " event " << i;
  }

  auto flag = Game::MakeEndFlag();
  start = eng::Time::time();
  scope->Run(Make(c.player, {}, flag));
  // The flag may already be up when Run returns, so it is read once before the first step. If it
  // never rises, raised stays -1 and the check fails.
  float raised = flag->isEnd ? 0.0f : -1.0f;
  for (int i = 0; i < 60 && raised < 0; ++i) {
    app.Step();
    if (flag->isEnd) raised = eng::Time::time() - start;
  }
  EXPECT_NEAR(raised, c.emptyFlag, kFrame + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Players, EventWaves,
                         ::testing::Values(
                             // Fixed 0.05 s between generations, whatever the events' own waits.
                             WaveCase{"waves", Player::Waves, 0.3f, {0, 0.05f, 0.10f}, 0},
                             // Each child chain follows its parent after the parent's wait.
                             WaveCase{"wait", Player::Wait, 0.1f, {0, 0.10f, 0.15f}, 0.4f},
                             WaveCase{"next", Player::Next, 0.05f, {0.1f, 0.15f, 0.20f}, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

// b has run by hand before the walk, so the walk runs a, passes over b's action and still goes on
// to b's child c. That gives 2, 1, 3.
TEST_F(PlayFixture, ExecuteNextEventsRunsEachNextActionOnceAcrossGenerations) {
  std::vector<int> order;
  auto make = [&](int i) {
    auto e = Game::MakeBubbleEvent();
    e->SetNextAction([&order, i] { order.push_back(i); });
    return e;
  };
  auto a = make(1), b = make(2), c = make(3);
  a->nextEvents = {b, nullptr};
  b->nextEvents = {c};
  b->ExcuteNext();  // already run: not again
  Game::BubbleEmitHandler::ExecuteNextEvents({a, nullptr});
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST_F(PlayFixture, RegistryKeepsTheFirstHandlerOfAType) {
  auto* first = handlers.GetBubbleAdapter(1);
  EXPECT_EQ(first, handlers.GetBubbleAdapter(5));  // one shared normal handler
  // This is a new object for a type that is already taken, so the next check tells a kept handler
  // from a replaced one.
  handlers.AddFireBubbleAdapter(1, std::make_shared<Game::NormalBubbleEmitHandler>(context));
  EXPECT_EQ(handlers.GetBubbleAdapter(1), first);
  EXPECT_EQ(handlers.GetBubbleAdapter(6), nullptr);
  for (int t : {24, 25, 13, 22}) EXPECT_NE(handlers.GetBubbleAdapter(t), nullptr) << t;
}

TEST_F(PlayFixture, LeavingTheLevelStopsTheShot) {
  Place({{0, 0, 3}, {0, 1, 3}, {0, 11, 1}});
  ShootAt(0, 2, 3);
  app.Step();
  // The stop comes one frame into the shot. The 600 frames after it, ten seconds, would show any
  // routine left running, and the end callback must stay silent too.
  scope->Stop();
  for (int i = 0; i < 600; ++i) app.Step();
  EXPECT_EQ(endCalls, 0);
  EXPECT_TRUE(TimesOf(0).empty());  // nothing played after the stop
}

TEST_F(PlayFixture, EffectsAreMadeAheadAndReusedFromTheirPools) {
  auto& pop = effects->handler(Game::EffectIds::Pop);
  EXPECT_EQ(pop.MadeCount(), 10);
  EXPECT_EQ(pop.IdleCount(), 10);
  EXPECT_EQ(effects->handler(Game::EffectIds::PopLightning).MadeCount(), 2);
  EXPECT_EQ(effects->handler(Game::EffectIds::DragonFly).MadeCount(), 0);
  // One play more than the ten made ahead: the eleventh finds no idle object, so the pool makes
  // one and keeps it afterwards.
  for (int i = 0; i < 11; ++i) effects->PlayEffect(true, Game::EffectIds::Pop, eng::Vector3{}, eng::Vector3{});
  EXPECT_EQ(pop.MadeCount(), 11);
  EXPECT_EQ(pop.IdleCount(), 0);
  for (int i = 0; i < 40; ++i) app.Step();  // each gives itself back at its end
  EXPECT_EQ(pop.IdleCount(), 11);
  // A lightning plays on the row's centre line in either layer.
  for (bool fixed : {true, false}) {
    // Cleared so that entry 0 is this lightning; its x of 2.5 must come out as 0.
    plays.clear();
    effects->PlayEffect(fixed, Game::EffectIds::Lightning, {2.5f, -1, 0}, eng::Vector3{});
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].local.x, 0.0f);
  }
  // Two flights at once use two objects; each calls back after its own arrival.
  int arrived = 0;
  effects->PlayEffect(false, Game::EffectIds::DragonFly, eng::Vector3{}, {0, 3, 0}, [&] { ++arrived; });
  effects->PlayEffect(false, Game::EffectIds::DragonFly, eng::Vector3{}, {0, 5, 0}, [&] { ++arrived; });
  EXPECT_EQ(effects->handler(Game::EffectIds::DragonFly).MadeCount(), 2);
  for (int i = 0; i < 70; ++i) app.Step();
  EXPECT_EQ(arrived, 2);
  // A mid callback given to a particle effect is never called.
  bool mid = false;
  effects->PlayEffect(true, Game::EffectIds::Cloud, eng::Vector3{}, [&] { mid = true; });
  for (int i = 0; i < 60; ++i) app.Step();
  EXPECT_FALSE(mid);
}

TEST(DropEffectHandler, BannerByCount) {
  struct {
    int n;
    const char* banner;
  } cases[] = {{5, "Good"}, {10, "Good"}, {11, "Great"}, {15, "Great"}, {16, "Excellent"}};
  // The counts sit on both sides of each change of banner: 10 and 11, 15 and 16.
  for (auto c : cases) EXPECT_STREQ(Game::DropEffectHandler::BannerOf(c.n), c.banner) << c.n;
}

TEST_F(PlayFixture, StarFlightArrivesAfterItsTimelineAndReusesItsObjects) {
  int arrived = 0;
  effects->PlayStar({0, 0, 0}, {2, 5, 0}, [&] { ++arrived; });
  for (int i = 0; i < 60; ++i) app.Step();  // 1.0 s: still on its way
  EXPECT_EQ(arrived, 0);
  for (int i = 0; i < 15; ++i) app.Step();  // the timeline is 1.15 s
  EXPECT_EQ(arrived, 1);
  // The first flight is over, so its two objects are free again and the count stays at 2.
  effects->PlayStar({0, 0, 0}, {2, 5, 0}, [&] { ++arrived; });
  EXPECT_EQ(effects->m_starEffectHandler->MadeCount(), 2);  // a star and its glow, reused
  for (int i = 0; i < 75; ++i) app.Step();
  EXPECT_EQ(arrived, 2);
}
