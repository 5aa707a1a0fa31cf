/*
 * Checks what bubbles and chains do when popped, bombed, struck, dropped, touched, stabbed or
 * shaken, together with the score and resource rules behind that. A removal runs in two stages:
 * the On... call empties the cell at once and returns a BubbleEvent, and PlayWaves later shows
 * effects, sounds, scores and notifications, following nextEvents wave by wave. The tests
 * therefore look at the grid right after the call and at the recorders around playing.
 * ExecuteNextEvents comes first where a test needs the follow-up events or the chain's removal
 * before anything is shown.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BubbleKinds.h"
#include "board/BubbleResHandler.h"
#include "board/BubbleScoreDefine.h"
#include "board/BubbleType.h"
#include "board/Chain.h"
#include "board/ChainType.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"

using namespace Game;
using board_test::BoardFixture;
using board_test::ExecuteNextEvents;
using board_test::PlayWaves;

namespace {

// Board fixture that records notifications, scores and earned resources in the order they arrive,
// so tests can check both that something happened and that it has not happened yet.
class ReactionTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    // An id keeps one listener, so a test that registers one of these ids again cuts off posted.
    // Other ids are not recorded, so an empty posted says nothing about them.
    for (int id : {MapEventType::ACTIVE_CLEAR, MapEventType::DRAGON_SAVE, MapEventType::BOSS_KILL})
      map->RegisterMapEvent(id, [this, id](const MapEvent&) { posted.push_back(id); });
    map->RegisterScoreEvent(eng::Action<int>([this](int s) { scores.push_back(s); }));
    // The sink is set through a static call and shared by the bubbles, so each test points it at
    // its own recorder before anything can earn.
    BubbleResHandler::SetSink(&resources);
  }
  int Posted(int id) const { return static_cast<int>(std::count(posted.begin(), posted.end(), id)); }

  std::vector<int> posted;
  std::vector<int> scores;
  board_test::RecordingResources resources;
};

// Running an event uses it up even when it has no action: e is run empty, so the action set
// afterwards is never called and runs stays 0. For f the action is set first, and the second call
// does nothing.
TEST(BubbleEventTest, NextActionRunsAtMostOnce) {
  BubbleEvent e;
  EXPECT_FLOAT_EQ(e.EffectWaitTime, Bubble::EFECT_WAIT_TIME);
  e.ExcuteNext();  // no next action: still counts as run
  int runs = 0;
  e.SetNextAction([&] { ++runs; });
  e.ExcuteNext();
  EXPECT_EQ(runs, 0);

  BubbleEvent f;
  f.SetNextAction([&] { ++runs; });
  f.ExcuteNext();
  f.ExcuteNext();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(f.m_nextHasExcuted);
}

// One combo count with the score expected for a pop (explore) and for a fall (drop).
struct ScoreCase {
  int combo, explore, drop;
};

TEST(BubbleScoreTest, FormulasOfPopAndDrop) {
  // Both scores grow by 15 per combo, from 35 for a pop and 15 for a fall. At combo 7 that is 35 +
  // 7 * 15 = 140 and 15 + 7 * 15 = 120.
  for (ScoreCase c : {ScoreCase{0, 35, 15}, ScoreCase{1, 50, 30}, ScoreCase{2, 65, 45}, ScoreCase{7, 140, 120}}) {
    EXPECT_EQ(BubbleScoreDefine::GetExploreScore(c.combo), c.explore) << c.combo;
    EXPECT_EQ(BubbleScoreDefine::GetDropScore(c.combo), c.drop) << c.combo;
  }
  EXPECT_EQ(BubbleScoreDefine::GetEmitLeftScore(), 30);
}

// A resId of 0 marks a bubble type that must earn nothing; amount is then unused.
struct ResCase {
  int type, level, score, resId, amount;
};

TEST(BubbleResHandlerTest, PlainColoursEarnTheirResourceScaledByLevel) {
  // The amounts fit a tenth of the score times 1, 2 and 3 at levels 1, 11 and 25, cut to a whole
  // number: 65 / 10 * 3 = 19.5 gives 19.
  const ResCase cases[] = {
      {3, 1, 50, 100008, 5}, {3, 11, 50, 100008, 10}, {3, 25, 65, 100008, 19},
      {1, 1, 30, 100005, 3}, {2, 1, 50, 100004, 5},   {4, 1, 50, 100007, 5},
      {5, 1, 50, 100000, 5}, {8, 1, 50, 0, 0},  // a dragon scores but earns nothing
  };
  eng::App app;
  BubbleFactory factory;
  factory.InitFactoryBubblesNow();
  for (const ResCase& c : cases) {
    // A fresh sink per case keeps the totals and the post count from adding up across cases.
    board_test::RecordingResources sink;
    sink.currentLevel = c.level;
    BubbleResHandler::SetSink(&sink);
    BubblePtr b = factory.GenerateBubble(c.type);
    BubbleResHandler::Handle(b.get(), c.score);
    if (c.resId) {
      EXPECT_EQ(sink.added[c.resId], c.amount) << c.type << " at level " << c.level;
      EXPECT_EQ(sink.plus[c.resId], 2);
      EXPECT_EQ(sink.posts, 1);
    } else {
      EXPECT_TRUE(sink.added.empty());
      EXPECT_EQ(sink.posts, 0);
    }
  }
  // The last sink was a local of the loop body and is gone by now, so the shared pointer must not
  // keep its address.
  BubbleResHandler::SetSink(nullptr);
}

struct Listener {
  int calls = 0;
  void OnScore(int) { ++calls; }
};

// A second map listener replaces the first, while score listeners add up but ignore a duplicate.
// Two ENG_METHOD values for the same object and method compare equal, which is why one unregister
// call is enough to silence l.
TEST_F(ReactionTest, NotificationsHaveOneListenerAndScoresAreKeptOnce) {
  int first = 0, second = 0;
  map->RegisterMapEvent(MapEventType::BUBBLE_ADD, [&](const MapEvent&) { ++first; });
  map->RegisterMapEvent(MapEventType::BUBBLE_ADD, [&](const MapEvent&) { ++second; });
  map->PostMapEvent(MapEventType::BUBBLE_ADD);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  map->UnRegisterMapEvent(MapEventType::BUBBLE_ADD);
  map->PostMapEvent(MapEventType::BUBBLE_ADD);
  EXPECT_EQ(second, 1);

  Listener l;
  map->RegisterScoreEvent(ENG_METHOD(&l, OnScore));
  map->RegisterScoreEvent(ENG_METHOD(&l, OnScore));
  map->PostScoreEvent(50);
  EXPECT_EQ(l.calls, 1);
  map->UnRegisterScoreEvent(ENG_METHOD(&l, OnScore));
  map->PostScoreEvent(50);
  EXPECT_EQ(l.calls, 1);
}

TEST_F(ReactionTest, APopClearsTheCellAtOnceAndShowsEverythingWhenPlayed) {
  Place({{0, 0, 3}, {0, 1, 3}});
  // Fetched before the pop, because the cell no longer gives access to the bubble afterwards.
  eng::GameObject* node = map->GetBubble({0, 0})->gameObject();
  map->GetBubble({0, 1})->m_isEmitBubble = true;  // a landed shot
  auto a = map->GetBubble({0, 0})->OnSameColor(*map);
  auto b = map->GetBubble({0, 1})->OnSameColor(*map);
  EXPECT_EQ(map->GetLeftBubbleCount(), 0);
  EXPECT_TRUE(node->activeSelf());  // still visible until its wave plays
  EXPECT_TRUE(sounds.empty());
  PlayWaves({a, b});
  EXPECT_FALSE(node->activeSelf());
  EXPECT_EQ(sounds, (std::vector<std::string>{"Audio/game/pop", "Audio/game/pop"}));
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), 1);  // not for the shot itself
  EXPECT_EQ(scores, (std::vector<int>{50, 50}));
  EXPECT_EQ(effects.Count(EffectType::Pop), 2);
  EXPECT_EQ(effects.Count(EffectType::StarDrop), 2);
  // Two pops of 50 earn 5 each for colour 3.
  EXPECT_EQ(resources.added[100008], 10);
}

// chain is added to the colour to form the cell value, with 0 for no chain. opensLock expects a
// pop that also carries the lock's opening as its one follow-up event.
struct ChainRuleCase {
  const char* name;
  int chain;
  bool pops;
  bool opensLock;
};

class ChainRule : public ReactionTest, public ::testing::WithParamInterface<ChainRuleCase> {};

// A link or an end holds the bubble: the bomb returns null and the cell stays filled. A lock does
// not hold it, so the bubble pops and the lock opens with it.
TEST_P(ChainRule, BreaksRespectTheChainOfTheCell) {
  Place({{3, 4, 1 + GetParam().chain}});
  auto e = map->GetBubble({3, 4})->OnBomb(*map);
  EXPECT_EQ(e != nullptr, GetParam().pops);
  EXPECT_EQ(map->GetBubble({3, 4}) == nullptr, GetParam().pops);
  if (GetParam().opensLock) {
    ASSERT_EQ(e->nextEvents.size(), 1u);
    EXPECT_EQ(map->GetChain({3, 4}), nullptr);  // opened at once, played in the next wave
  } else if (e) {
    EXPECT_TRUE(e->nextEvents.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, ChainRule,
                         ::testing::Values(ChainRuleCase{"NoChain", 0, true, false},
                                           ChainRuleCase{"Lock", ChainType::LOCK_RIGHT_ONE, true, true},
                                           ChainRuleCase{"Link", ChainType::CHAIN_MID_LEFT_RIGHT, false, false},
                                           ChainRuleCase{"End", ChainType::CHAIN_END_RIGHT, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lock in column 2 faces right and frees columns 3, 4 and 5 in turn. The chains leave the grid
// before any wave plays, so later breaks see free bubbles while the opening is still to be shown.
TEST_F(ReactionTest, OpeningALockRunsAlongItsLinksWaveByWave) {
  std::vector<std::vector<int>> rows(6, std::vector<int>(12, 2));
  rows[5][2] = 1 + ChainType::LOCK_RIGHT_ONE;
  rows[5][3] = 1 + ChainType::CHAIN_MID_LEFT_RIGHT;
  rows[5][4] = 1 + ChainType::CHAIN_MID_LEFT_RIGHT;
  rows[5][5] = 1 + ChainType::CHAIN_END_LEFT;
  Build(rows);
  auto pop = map->GetBubble({5, 2})->OnSameColor(*map);
  ExecuteNextEvents({pop});
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(map->GetChain({5, c}), nullptr) << c;
  // Pop, lock and three links make five waves. The unlock sound belongs to the lock alone and the
  // PopChain effect to the three links.
  EXPECT_EQ(PlayWaves({pop}), 5);  // the pop, the lock, then one link per wave
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Audio/game/chain_unlock"), 1);
  EXPECT_EQ(effects.Count(EffectType::PopChain), 3);
  // The bubbles under the opened links are free again: a break now pops them.
  EXPECT_NE(map->GetBubble({5, 3})->OnLightning(*map), nullptr);
}

// children lists the expected follow-ups in the order the lock produces them; a direction with
// nothing to open still takes a place, as a null entry.
struct LockCase {
  const char* name;
  std::vector<std::tuple<int, int, int>> chains;  // row, col, chain id
  Vector2Int lock;
  std::vector<bool> children;  // per child: a real opening (true) or a null step
};

class LockSteps : public ReactionTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockSteps, ALockOpensTheNeighboursOfItsDirections) {
  // The full 100 rows are built so that the BottomRow case, in row 99, has nothing below it.
  std::vector<std::vector<int>> rows(100, std::vector<int>(12, 0));
  // The ids go in without a colour added, so these cells test chains with no bubble colour under
  // them.
  for (auto [r, c, id] : GetParam().chains) rows[r][c] = id;
  Build(rows);
  Chain* lock = map->GetChain(GetParam().lock);
  ASSERT_NE(lock, nullptr);
  auto e = lock->OnUnLock(*map);
  ASSERT_EQ(e->nextEvents.size(), GetParam().children.size());
  for (size_t i = 0; i < e->nextEvents.size(); ++i) EXPECT_EQ(e->nextEvents[i] != nullptr, GetParam().children[i]) << i;
  // Checked without running any follow-up: the opening has already removed the neighbours' chains
  // when OnUnLock returns.
  for (auto [r, c, id] : GetParam().chains) EXPECT_EQ(map->GetChain({r, c}), nullptr) << r << "," << c;
}

// In NothingOnTheLeft, (4,3) is empty and gives the null first child, while (4,5) gives the real
// second one. FacingLocks shows that two locks pointing at each other both open and the walk ends.
// In OddRowUpRight, odd rows sit half a cell to the right, so the upper right neighbour of (5,4)
// is (4,5), not (4,4).
INSTANTIATE_TEST_SUITE_P(
    Locks, LockSteps,
    ::testing::Values(LockCase{"NothingOnTheLeft", {{4, 4, 1000}, {4, 5, 2400}}, {4, 4}, {false, true}},
                      LockCase{"LeftEdge", {{4, 0, 1300}}, {4, 0}, {false}},
                      LockCase{"BottomRow", {{99, 3, 1800}}, {99, 3}, {false}},
                      LockCase{"FacingLocks", {{4, 4, 1400}, {4, 5, 1300}}, {4, 4}, {true}},
                      LockCase{"OddRowUpRight", {{5, 4, 1600}, {4, 5, 2900}}, {5, 4}, {true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReactionTest, AFallTakesItsChainAndScoresWhenItLands) {
  Place({{0, 0, 1}, {2, 3, 4 + ChainType::CHAIN_END_LEFT}});
  // The pointer is kept because OnDrop empties the cell while the bubble lives on to fall and
  // land.
  Bubble* b = map->GetBubble({2, 3});
  auto drop = b->OnDrop(*map);
  EXPECT_EQ(map->GetBubble({2, 3}), nullptr);
  ExecuteNextEvents({drop});
  ASSERT_EQ(drop->nextEvents.size(), 1u);
  EXPECT_EQ(map->GetChain({2, 3}), nullptr);
  PlayWaves({drop});
  ASSERT_EQ(falls.falling.size(), 1u);
  EXPECT_EQ(falls.forces[0], (eng::Vector2{-500, -500}));
  EXPECT_EQ(b->transform()->parent(), map->m_dropContainer);
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), 1);
  EXPECT_TRUE(scores.empty());

  // Landing starts a wait that ends between 0.3 and 0.4 seconds later. The combo set after this
  // call is the one used: 15 + 3 * 15 = 60, which earns 6 of colour 4's resource.
  b->OnGround(*map);
  map->comboCount = 3;  // the combo of the landing moment counts
  app.StepSeconds(0.3f);
  EXPECT_TRUE(scores.empty());
  app.StepSeconds(0.1f);
  EXPECT_EQ(scores, (std::vector<int>{60}));
  EXPECT_EQ(resources.added[100007], 6);
}

// The count of dragons left drops inside the reaction call, but DRAGON_SAVE is posted only once
// the flight effect ends. Code that waits for the notification therefore lags behind the count.
TEST_F(ReactionTest, ADragonIsFreedByAnyRemoval) {
  Place({{0, 0, 1}, {3, 3, 8 + ChainType::CHAIN_MID_LEFT_RIGHT}, {3, 6, 8}});
  EXPECT_EQ(map->GetLeftDragonPubbleCount(), 2);
  // Under a link and struck by lightning: freed anyway; the link drops, it is not opened.
  auto struck = map->GetBubble({3, 3})->OnLightning(*map);
  ASSERT_NE(struck, nullptr);
  EXPECT_EQ(map->GetLeftDragonPubbleCount(), 1);
  ExecuteNextEvents({struck});
  EXPECT_EQ(map->GetChain({3, 3}), nullptr);
  auto popped = map->GetBubble({3, 6})->OnSameColor(*map);
  EXPECT_EQ(map->GetLeftDragonPubbleCount(), 0);  // before anything plays
  PlayWaves({struck, popped});
  // The lightning strike scores 30 and the colour pop 50, in the order the events were played.
  EXPECT_EQ(scores, (std::vector<int>{30, 50}));
  EXPECT_EQ(effects.Count(EffectType::DragonFly), 2);
  EXPECT_EQ(effects.Count(EffectType::PopChain), 0);
  EXPECT_EQ(Posted(MapEventType::DRAGON_SAVE), 0);  // when the flights end
  effects.FinishAll();
  EXPECT_EQ(Posted(MapEventType::DRAGON_SAVE), 2);
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), 0);
  EXPECT_TRUE(resources.added.empty());
  EXPECT_TRUE(falls.falling.empty());  // a dragon never falls
}

// A link holds a cloud against both touch and lightning. A lock holds it against neither, but only
// lightning opens the lock.
TEST_F(ReactionTest, CloudReactions) {
  const int CLOUD = BubbleType::BUBBLE_CLOUD;
  Place({{0, 0, CLOUD},
         {0, 2, CLOUD + ChainType::CHAIN_MID_LEFT_RIGHT},
         {0, 4, CLOUD + ChainType::LOCK_LEFT_ONE},
         {0, 6, CLOUD + ChainType::LOCK_LEFT_ONE}});
  auto touched = map->GetBubble({0, 0})->OnCollide(*map);
  ASSERT_NE(touched, nullptr);
  EXPECT_EQ(map->GetBubble({0, 2})->OnCollide(*map), nullptr);  // held by its link
  EXPECT_EQ(map->GetBubble({0, 2})->OnLightning(*map), nullptr);
  auto struck = map->GetBubble({0, 4})->OnLightning(*map);
  ASSERT_EQ(struck->nextEvents.size(), 1u);  // the lock opens
  auto touchedLock = map->GetBubble({0, 6})->OnCollide(*map);
  EXPECT_TRUE(touchedLock->nextEvents.empty());  // a touch leaves the lock closed
  EXPECT_NE(map->GetChain({0, 6}), nullptr);
  PlayWaves({touched, struck, touchedLock});
  EXPECT_EQ(scores, (std::vector<int>{50, 50, 50}));
  EXPECT_EQ(effects.Count(EffectType::Cloud), 3);
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), 0);

  // The linked cloud is still in place for this step, since both earlier attempts returned null.
  // Unlike a plain bubble, it does not go to the falling list.
  auto dropped = map->GetBubble({0, 2})->OnDrop(*map);  // a falling cloud pops and leaves its chain
  ASSERT_NE(dropped, nullptr);
  ExecuteNextEvents({dropped});
  EXPECT_NE(map->GetChain({0, 2}), nullptr);
  EXPECT_TRUE(falls.falling.empty());
}

// Neither score nor any of the three recorded notifications may follow a stab; only the pop effect
// shows.
TEST_F(ReactionTest, StabRemovesTheShotQuietly) {
  Place({{0, 0, 2}});
  auto e = map->GetBubble({0, 0})->OnStab(*map);
  EXPECT_EQ(map->GetLeftBubbleCount(), 0);
  PlayWaves({e});
  EXPECT_TRUE(sounds.empty());
  EXPECT_TRUE(scores.empty());
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(effects.Count(EffectType::Pop), 1);
}

TEST_F(ReactionTest, AShakeMovesAwayFromTheShotAndLeavesTheGridAlone) {
  Place({{0, 4, 1}, {0, 5, 2}});
  std::vector<std::vector<eng::Vector3>> paths;
  // Captures the paths instead of animating them. The hook is static and refers to locals of this
  // test, so it is cleared again right after playing.
  Bubble::s_pathTween = [&](eng::GameObject&, std::vector<eng::Vector3> path, float seconds) {
    EXPECT_FLOAT_EQ(seconds, 0.75f);
    paths.push_back(std::move(path));
  };
  Bubble* shot = map->GetBubble({0, 5});
  Bubble* neighbour = map->GetBubble({0, 4});
  PlayWaves({shot->OnShake(*map, shot, 1), neighbour->OnShake(*map, shot, 2)});
  Bubble::s_pathTween = nullptr;
  EXPECT_EQ(map->GetLeftBubbleCount(), 2);
  ASSERT_EQ(paths.size(), 2u);
  // The shot has no direction away from itself, so it moves up. The sizes fit 0.18 less a fifth
  // per step: 0.18 at step 1 and 0.18 * 0.8 = 0.144 at step 2.
  EXPECT_NEAR(paths[0][1].y - paths[0][0].y, 0.18f, 1e-5);    // the shot itself: straight up first
  EXPECT_NEAR(paths[1][1].x - paths[1][0].x, -0.144f, 1e-5);  // the neighbour: away to the left
}

// The path has eight points and begins and ends at rest, so a shake cannot shift a bubble for
// good. At strength step 1 it goes 0.18 along the direction, then 0.15 to the other side.
TEST(BubbleShakeTest, PathSwingsAroundTheRestPositionAndEndsThere) {
  const eng::Vector3 p0{1, 2, 0};
  auto path = Bubble::ShakePath(p0, {0, 1, 0}, 1);
  ASSERT_EQ(path.size(), 8u);
  EXPECT_EQ(path.front(), p0);
  EXPECT_NEAR(path[1].y, 2.18f, 1e-6);
  EXPECT_NEAR(path[2].y, 2 - 0.15f, 1e-6);
  EXPECT_FLOAT_EQ(path[1].x, 1);
  EXPECT_EQ(path.back(), p0);
  // At step 6 the swing has shrunk to nothing, so each point equals the rest position.
  for (auto p : Bubble::ShakePath(p0, {0.6f, 0.8f, 0}, 6)) EXPECT_EQ(p, p0);
}

}  // namespace
