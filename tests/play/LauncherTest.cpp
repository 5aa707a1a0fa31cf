/*
 * Drives the launcher and the colour strategies behind it: how the current, prepared and third
 * slots fill from the queue, how a tap, a skill bubble or a lost shot changes them, and which
 * colour is chosen next. The launcher tests set a board and a shot count, start the intro and step
 * past its end before they look at the slots. The strategy tests leave the launcher out and call
 * an adapter directly, with a scripted random source in place of the real one, so that each pick
 * is known in advance. The last test goes back to seeded random numbers to show that a level can
 * be replayed.
 */
#include <deque>

#include "play/AdvanceEmitAdapter.h"
#include "play/EasyEmitAdapter.h"
#include "play/EmitAdapterManager.h"
#include "play/PlayFixture.h"

using namespace play_test;

namespace {

// An empty slot counts as 0, so slots can be compared as plain numbers; the "lastShot" case
// expects {4, 0} this way.
int TypeOf(const Game::BubblePtr& b) { return b ? b->m_bubbleType : 0; }

// A random source that plays back a script of integers (each clamped into its range).
struct ScriptedRandom {
  // The source is global and holds a pointer to this object, so the object must not be copied or
  // moved, and its destructor takes the source out again. The upper bound is exclusive: 9 drawn
  // from a range of 0 to 4 becomes 3. An empty script gives the lower bound.
  explicit ScriptedRandom(std::deque<int> values) : m_values(std::move(values)) {
    Game::PlayRandom::SetIntSource([this](int lo, int hi) {
      int v = m_values.empty() ? lo : m_values.front();
      if (!m_values.empty()) m_values.pop_front();
      ++draws;
      return std::clamp(v, lo, hi - 1);
    });
  }
  ~ScriptedRandom() { Game::PlayRandom::SetIntSource(nullptr); }
  std::deque<int> m_values;
  int draws = 0;
};

}  // namespace

class Launcher : public PlayFixture {
 protected:
  // A board with every colour, so the one-colour rule stays out of the way.
  void MixedBoard() { Place({{0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}); }
  // The shot count has to be set before the slots are filled. The callback writes to a local
  // variable, so the intro must end within the 70 steps, before this method returns.
  void Start(int level, int shots) {
    launcher->InitLevel(level);
    launcher->SetEmitCount(shots);
    bool ended = false;
    launcher->InitEmitBubble(*map, [&] { ended = true; });
    EXPECT_FALSE(ended);  // the intro plays first
    for (int i = 0; i < 70; ++i) app.Step();
    EXPECT_TRUE(ended);
  }
  void ShotAndRefill() {
    launcher->Fire();
    launcher->PrepareNextBubble(*map);
  }
};

TEST_F(Launcher, LevelOnePresetComesFirstOverThreeShots) {
  MixedBoard();
  Start(1, 10);
  struct Step {
    int current, prepared;
  };
  // The pairs slide along one preset list, 5, 1, 3, 5: what is prepared now is current after the
  // next shot.
  const Step expected[] = {{5, 1}, {1, 3}, {3, 5}};
  for (const Step& s : expected) {
    EXPECT_EQ(TypeOf(launcher->m_currentEmitBubble), s.current);
    EXPECT_EQ(TypeOf(launcher->m_prepareEmitBubble), s.prepared);
    ShotAndRefill();
  }
  EXPECT_EQ(TypeOf(launcher->m_currentEmitBubble), 5);  // the last preset
  EXPECT_TRUE(launcher->m_bubbleQueue.empty());
  EXPECT_NE(launcher->m_prepareEmitBubble, nullptr);  // chosen by the strategy
  // Three of the ten shots are gone; refilling the slots costs none.
  EXPECT_EQ(launcher->GetLeftEmitCount(), 7);
  EXPECT_TRUE(launcher->m_currentEmitBubble->m_isEmitBubble);
}

struct TapCase {
  const char* name;
  int shots;
  bool super;
  std::vector<int> before;  // current, prepared, third
  std::vector<int> after;
  // Zero for the last shot, since there is no second bubble to swap with.
  int changes;  // OnEmitBubbleChange raised
};

class LauncherTap : public Launcher, public ::testing::WithParamInterface<TapCase> {};

TEST_P(LauncherTap, RotatesTheSlots) {
  const TapCase& c = GetParam();
  MixedBoard();
  launcher->SetEmitCount(c.shots);
  launcher->m_isSuperEmit = c.super;
  launcher->InitBubbleQueue(c.before);
  launcher->InitEmitBubble(*map, nullptr);
  for (int i = 0; i < 70; ++i) app.Step();
  int changes = 0;
  launcher->OnEmitBubbleChange = [&](Game::Bubble* b) {
    ++changes;
    EXPECT_EQ(b, launcher->m_currentEmitBubble.get());
  };
  launcher->OnChangeEmitBubble();
  // The sound plays in the "lastShot" case too, although nothing rotates there.
  EXPECT_EQ(SoundCount("Audio/game/switchBOB"), 1);
  std::vector<int> after{TypeOf(launcher->m_currentEmitBubble), TypeOf(launcher->m_prepareEmitBubble),
                         TypeOf(launcher->m_thirdEmitBubble)};
  // Cuts the result to the slots the case names, so "two" and "lastShot" say nothing about the
  // third.
  after.resize(c.after.size());
  EXPECT_EQ(after, c.after);
  EXPECT_EQ(changes, c.changes);
  // 20 frames are about 0.33 s, enough for the moves to finish.
  for (int i = 0; i < 20; ++i) app.Step();
  // The pictures follow the slots once the 0.2 s moves end.
  auto* cur = launcher->m_currentEmitBubble->transform();
  EXPECT_NEAR(cur->localPosition().y, launcher->GetEmitPoint()->localPosition().y, 1e-4);
  EXPECT_NEAR(cur->localScale().x, 1.04f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, LauncherTap,
                         ::testing::Values(TapCase{"three", 5, true, {1, 2, 3}, {2, 3, 1}, 1},
                                           TapCase{"two", 5, false, {1, 2}, {2, 1}, 1},
                                           TapCase{"lastShot", 1, false, {4}, {4, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Launcher, SkillBubbleLoadsAndUnloadsOrFires) {
  MixedBoard();
  launcher->SetEmitCount(5);
  launcher->InitBubbleQueue({1, 3});  // A blue, B red
  launcher->InitEmitBubble(*map, nullptr);
  for (int i = 0; i < 70; ++i) app.Step();
  auto A = launcher->m_currentEmitBubble, B = launcher->m_prepareEmitBubble;
  // The skill bubble takes the current slot and pushes the others back by one: A becomes prepared
  // and B goes to the front of the queue, so that either way out can restore them in order.
  launcher->AddPropsEmitBubble(22);
  EXPECT_EQ(TypeOf(launcher->m_currentEmitBubble), 22);
  EXPECT_EQ(launcher->m_prepareEmitBubble, A);
  ASSERT_EQ(launcher->m_bubbleQueue.size(), 1u);
  EXPECT_EQ(launcher->m_bubbleQueue.front(), B);
  EXPECT_FALSE(launcher->m_controllerView->IsLightOn());  // skill types have no light

  launcher->RemovePropsEmitBubble();
  EXPECT_EQ(launcher->m_currentEmitBubble, A);
  EXPECT_EQ(launcher->m_prepareEmitBubble, B);

  // Firing the skill bubble has to end as unloading it did, with A and B back in their slots.
  launcher->AddPropsEmitBubble(25);
  ShotAndRefill();
  EXPECT_EQ(launcher->GetLeftEmitCount(), 5);  // a skill bubble costs no shot
  EXPECT_EQ(launcher->m_currentEmitBubble, A);
  EXPECT_EQ(launcher->m_prepareEmitBubble, B);
}

TEST_F(Launcher, RecoveryWithAnEmptyQueueStillFillsTheSlots) {
  MixedBoard();
  launcher->SetEmitCount(5);
  // Set by hand, because loading through AddPropsEmitBubble would put the earlier bubbles into the
  // queue and there would be something to restore.
  launcher->m_isCurrentItem = true;  // a skill bubble loaded with nothing pushed aside
  launcher->m_currentEmitBubble = factory.MakeBoundBubble(24);
  launcher->RemovePropsEmitBubble();
  ASSERT_NE(launcher->m_currentEmitBubble, nullptr);
  ASSERT_NE(launcher->m_prepareEmitBubble, nullptr);
  EXPECT_GE(TypeOf(launcher->m_currentEmitBubble), 1);
  EXPECT_LE(TypeOf(launcher->m_currentEmitBubble), 5);
}

// Only colour 3 is on the board, so after one refill the 1, 2, 4 and 5 that were queued must be
// gone from the slots and from the queue alike.
TEST_F(Launcher, OneColourLeftReplacesSlotsAndDropsQueuedOtherColours) {
  Place({{0, 0, 3}, {0, 1, 3}});
  launcher->SetEmitCount(6);
  launcher->m_isSuperEmit = true;
  launcher->InitBubbleQueue({1, 2, 4, 5, 3});
  launcher->InitEmitBubble(*map, nullptr);
  for (int i = 0; i < 70; ++i) app.Step();
  ShotAndRefill();
  for (auto* b : {&launcher->m_currentEmitBubble, &launcher->m_prepareEmitBubble, &launcher->m_thirdEmitBubble})
    EXPECT_EQ(TypeOf(*b), 3);
  for (auto& q : launcher->m_bubbleQueue) EXPECT_EQ(q->m_bubbleType, 3);
}

TEST_F(Launcher, DelEmitCountReleasesEverySlotAtZero) {
  MixedBoard();
  launcher->SetEmitCount(3);
  launcher->m_isSuperEmit = true;
  launcher->InitEmitBubble(*map, nullptr);
  for (int i = 0; i < 70; ++i) app.Step();
  ASSERT_NE(launcher->m_thirdEmitBubble, nullptr);
  // The start with three shots was needed to fill the third slot; now two are left and both are
  // taken away at once, which must empty all three slots.
  launcher->SetEmitCount(2);
  launcher->DelEmitCount(2);
  EXPECT_EQ(launcher->GetLeftEmitCount(), 0);
  EXPECT_EQ(launcher->m_currentEmitBubble, nullptr);
  EXPECT_EQ(launcher->m_prepareEmitBubble, nullptr);
  EXPECT_EQ(launcher->m_thirdEmitBubble, nullptr);
  EXPECT_NE(launcher->m_controllerView->shownCount(), 0);  // the punch shows it at its end
  for (int i = 0; i < 40; ++i) app.Step();
  EXPECT_EQ(launcher->m_controllerView->shownCount(), 0);
}

// Colour choice under a scripted random source.
struct ColourCase {
  const char* name;
  int level;
  std::vector<std::tuple<int, int, int>> cells;
  int current, prepared;  // 0: absent
  // One number for each draw, used as the position in the list of candidates. In
  // "easyAvoidsOneBlue" position 2 of [1,1,2] is colour 2, while position 1 in "easyStillBlue" is
  // blue.
  std::deque<int> script;
  int expected;
};

class ColourChoice : public PlayFixture, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourChoice, PicksAsTheStrategySays) {
  const ColourCase& c = GetParam();
  std::vector<std::vector<int>> rows;
  for (auto [r, col, v] : c.cells) {
    // Grows the board to the highest row named, with 12 columns of 0, which means no bubble.
    if (static_cast<int>(rows.size()) <= r) rows.resize(r + 1, std::vector<int>(12, 0));
    rows[r][col] = v;
  }
  Build(rows);
  // Cleared after the build, so the choice rests only on the cells, the two bubbles and the
  // script.
  map->m_levelAllColors.clear();
  Game::BubblePtr cur = c.current ? factory.GenerateBubble(c.current) : nullptr;
  Game::BubblePtr pre = c.prepared ? factory.GenerateBubble(c.prepared) : nullptr;
  auto adapter = Game::EmitAdapterManager().GetAdapter(c.level);
  // Made last, so that building the board and the bubbles cannot use up the script.
  ScriptedRandom random(c.script);
  EXPECT_EQ(adapter->GetNextColor(*map, cur.get(), pre.get()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, ColourChoice,
    ::testing::Values(
        // Easy: one blue of [1,1,1,2] is taken out for the blue current bubble: [1,1,2].
        ColourCase{"easyAvoidsOneBlue", 9, {{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 2}}, 1, 0, {2}, 2},
        ColourCase{"easyStillBlue", 9, {{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 2}}, 1, 0, {1}, 1},
        ColourCase{"easyFallsBackToSeen", 9, {{0, 0, 4}}, 4, 0, {0}, 4},
        ColourCase{"easyEmptyIsUniform", 9, {}, 0, 0, {3}, 3},
        // Advance: nothing on the board and no level colours: 1, 5, 3, 4.
        ColourCase{"advanceDefaults", 10, {}, 0, 0, {1}, 5}, ColourCase{"advanceNeverPurple", 10, {}, 0, 0, {9}, 4},
        // Current only: a pick equal to it is drawn again, twice at most.
        ColourCase{"advanceRepicksTwice", 10, {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}, 1, 0, {0, 0, 2}, 3},
        ColourCase{"advanceThirdPickStands", 10, {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}, 1, 0, {0, 0, 0}, 1},
        // Both given: one re-pick only.
        ColourCase{"advanceBothOneRepick", 10, {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}, 1, 2, {0, 1}, 2},
        // Prepared only: no re-pick.
        ColourCase{"advancePreparedOnly", 10, {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}, 0, 1, {0, 2}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks both sides of the change at level 10, and that an easy level may have preset bubbles (3)
// or none (6).
TEST(EmitAdapterManager, EasyUpToNineAdvanceFromTen) {
  Game::EmitAdapterManager m;
  EXPECT_NE(dynamic_cast<Game::EasyEmitAdapter*>(m.GetAdapter(9).get()), nullptr);
  EXPECT_NE(dynamic_cast<Game::AdvanceEmitAdapter*>(m.GetAdapter(10).get()), nullptr);
  EXPECT_EQ(m.GetAdapter(3)->GetPreSetBubbleTypes(3), (std::vector<int>{3, 3, 5}));
  EXPECT_TRUE(m.GetAdapter(6)->GetPreSetBubbleTypes(6).empty());
}

// Each level start seeds the launcher's colours: from the clock in the game, from the
// fixed level seed here; the same seed replays the same colours.
TEST_F(Launcher, LevelStartsWithDifferentSeedsDrawDifferentColoursAndTheSameSeedTheSame) {
  MixedBoard();
  // The order matters: the fixed seed is set before SeedLevel uses it, and the launcher is emptied
  // so that no bubble from the run before is counted. Twenty shots are enough for the eight fired
  // here.
  auto firstColours = [this](uint32_t seed) {
    Game::Framework::RandomSource::SetLevelSeed(seed);
    launcher->Reset();
    Game::PlayRandom::SeedLevel();  // as the level controller does when a level starts
    Start(30, 20);
    std::vector<int> colours;
    for (int i = 0; i < 8; ++i) {
      colours.push_back(TypeOf(launcher->m_currentEmitBubble));
      ShotAndRefill();
    }
    return colours;
  };
  // Seed 1 runs again after seed 2, so anything carried over from an earlier run would show as a
  // difference.
  const std::vector<int> one = firstColours(1), two = firstColours(2), again = firstColours(1);
  EXPECT_NE(one, two);
  EXPECT_EQ(one, again);
  // Without a fixed seed two starts take different seeds.
  Game::Framework::RandomSource::SetLevelSeed(std::nullopt);
  EXPECT_NE(Game::Framework::RandomSource::LevelSeed(), Game::Framework::RandomSource::LevelSeed());
}
