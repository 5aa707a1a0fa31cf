// The reactions of the special kinds: what each does to the grid at once, the event tree
// it hands back, and what plays when the waves run.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BubbleKinds.h"
#include "board/BubbleType.h"
#include "board/Chain.h"
#include "board/ChainType.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"

namespace Game {
// GoogleTest finds this through argument-dependent lookup, so it stands in a named namespace and
// not in the anonymous one below. A failed cell comparison then prints as (row,column), since x
// indexes the row throughout these tests.
inline void PrintTo(const Vector2Int& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }
}  // namespace Game

using namespace Game;
using board_test::ExecuteNextEvents;
using board_test::LogCapture;
using board_test::PlayWaves;
using board_test::ReactionFixture;

namespace {

using Cells = std::vector<Vector2Int>;
using KindTest = ReactionFixture;

// Rows of plain blue bubbles, every cell filled.
std::vector<std::vector<int>> FullRows(int rows) {
  // Odd rows also get twelve values, but the board keeps eleven of them: the count in LineStrikes
  // takes one off for each odd row.
  return std::vector<std::vector<int>>(rows, std::vector<int>(12, 1));
}

// One special bubble on a full board of eight rows, with the cells its line has to empty.
struct LineCase {
  const char* name;
  int type;
  Vector2Int at;
  // An empty list stands for a line that leaves the board at once.
  Cells struck;  // nearest first
};

class LineStrikes : public KindTest, public ::testing::WithParamInterface<LineCase> {};

// Checks the two phases apart: first the grid, which is settled by the call and its child events,
// then the effects, sounds and messages, which the waves bring.
TEST_P(LineStrikes, StrikeTheirLineNearestFirst) {
  const LineCase& c = GetParam();
  auto rows = FullRows(8);
  rows[c.at.x][c.at.y] = c.type;
  Build(rows);
  auto e = map->GetBubble(c.at)->OnCollide(*map);
  ASSERT_NE(e, nullptr);
  // The special bubble leaves its own cell inside OnCollide, before a child event is executed.
  EXPECT_EQ(map->GetBubble(c.at), nullptr);
  ExecuteNextEvents({e});
  for (Vector2Int p : c.struck) EXPECT_EQ(map->GetBubble(p), nullptr) << p.x << "," << p.y;
  // For LightningInColumn0 this is 96 - 4 - 1 - 11 = 80. A line that struck a cell too many would
  // pass the loop above and fail here.
  EXPECT_EQ(map->GetLeftBubbleCount(), 8 * 12 - 4 - 1 - static_cast<int>(c.struck.size()));  // odd rows hold 11
  PlayWaves({e});
  // Comparing whole vectors checks the order of the pops too, and that the special bubble's own
  // cell plays no Pop effect.
  EXPECT_EQ(EffectCells(EffectType::Pop), c.struck);
  EXPECT_EQ(sounds.front(), "Audio/game/lightning");
  // RightArrow strikes three cells and so posts four times; an arrow at the edge strikes none and
  // still posts once.
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), 1 + static_cast<int>(c.struck.size()));
}

// Lightning alternates outward with the right side first: from column 5 it takes 6, 4, 7, 3 and so
// on, and goes on alone on one side when the other runs out. Slanted lines follow the half-cell
// shift of odd rows. Right-up from (5,3) adds a column on entering an even row and keeps it on
// entering an odd one: (4,4), (3,4), (2,5), (1,5), (0,6). From (4,10) it ends at (2,11), because
// row 1 has no column 11.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LineStrikes,
    ::testing::Values(
        LineCase{"LightningInColumn0",
                 13,
                 {4, 0},
                 {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}, {4, 11}}},
        LineCase{"LightningInColumn5",
                 13,
                 {4, 5},
                 {{4, 6}, {4, 4}, {4, 7}, {4, 3}, {4, 8}, {4, 2}, {4, 9}, {4, 1}, {4, 10}, {4, 0}, {4, 11}}},
        LineCase{"LightningInAnOddRow",
                 13,
                 {3, 9},
                 {{3, 10}, {3, 8}, {3, 7}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}},
        LineCase{"RightArrowAtTheRightEdge", 14, {4, 11}, {}}, LineCase{"LeftArrowAtTheLeftEdge", 15, {4, 0}, {}},
        LineCase{"RightUpArrowInRow0", 16, {0, 4}, {}}, LineCase{"RightArrow", 14, {2, 8}, {{2, 9}, {2, 10}, {2, 11}}},
        LineCase{"LeftArrow", 15, {2, 2}, {{2, 1}, {2, 0}}},
        LineCase{"RightUpArrow", 16, {5, 3}, {{4, 4}, {3, 4}, {2, 5}, {1, 5}, {0, 6}}},
        LineCase{"LeftUpArrow", 17, {4, 3}, {{3, 2}, {2, 2}, {1, 1}, {0, 1}}},
        LineCase{"RightUpArrowLeavesAtColumn11", 16, {4, 10}, {{3, 10}, {2, 11}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindTest, LightningPassesOverWhatCannotBreakAndSetsOffAnArrow) {
  // The struck row mixes a mirror, a linked bubble, an arrow and a stone with empty cells between
  // them. The red bubble at (1,4) lies off the row, so it can go only through the arrow.
  Place({{2, 0, 13},
         {2, 1, BubbleType::BUBBLE_REBOUND_H},
         {2, 2, 1 + ChainType::CHAIN_MID_LEFT_RIGHT},
         {2, 4, BubbleType::BUBBLE_JIANTOU_RIGHTUP},
         {1, 4, 3},
         {2, 6, BubbleType::BUBBLE_STONE}});
  auto e = map->GetBubble({2, 0})->OnLightning(*map);
  ExecuteNextEvents({e});
  // Only what reacts is a child: the mirror and the held bubble stay.
  ASSERT_EQ(e->nextEvents.size(), 2u);
  EXPECT_EQ(TypeAt(2, 1), BubbleType::BUBBLE_REBOUND_H);
  // The cell was placed as 1 plus a chain value; TypeAt answers the bubble's part alone.
  EXPECT_EQ(TypeAt(2, 2), 1);
  EXPECT_EQ(TypeAt(2, 4), 0);
  EXPECT_EQ(TypeAt(1, 4), 0);  // the arrow fired its own line
  EXPECT_EQ(TypeAt(2, 6), 0);
  // Children come nearest first, so index 0 is the arrow and index 1 the stone. The arrow's line
  // from (2,4) runs over (1,4) and the empty (0,5), which gives one child.
  ASSERT_EQ(e->nextEvents[0]->nextEvents.size(), 1u);
}

// Nine full rows leave room for both rings around (4,4), so the number of children is exact and
// not cut short by an edge.
TEST_F(KindTest, ABombBlastReachingABombBlastsInTurn) {
  auto rows = FullRows(9);
  rows[4][4] = BubbleType::BUBBLE_BOMB;
  rows[4][6] = BubbleType::BUBBLE_BOMB;  // in the first bomb's second ring
  // Also in the second ring of the first bomb, on the side away from the second bomb, whose two
  // rings do not reach it.
  rows[4][2] = 1 + ChainType::CHAIN_MID_LEFT_RIGHT;
  Build(rows);
  auto first = map->GetBubble({4, 4})->OnCollide(*map);
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->EffectWaitTime, 0.1f);
  ExecuteNextEvents({first});
  // The second bomb's event is a child of the first, its own blast the children of that.
  BubbleEventPtr second;
  // The wait time of 0.1 serves as the mark of a bomb's event. The null test has to come first,
  // because the held bubble leaves a null entry in the list.
  for (auto& c : first->nextEvents)
    if (c && c->EffectWaitTime == 0.1f) second = c;
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->nextEvents.empty());
  // Six cells in the first ring and twelve in the second make 18.
  EXPECT_EQ(first->nextEvents.size(), 18u);  // both rings, the held bubble's null included
  for (const auto& ring : map->GetSurroundPointsWithCircle({4, 6}, 2))
    for (Vector2Int p : ring) EXPECT_EQ(map->GetBubble(p), nullptr) << p.x << "," << p.y;
  EXPECT_EQ(TypeAt(4, 2), 1);                        // held by its link
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), 2);  // one per blast, before anything plays
  PlayWaves({first});
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Audio/game/bomb"), 2);
  EXPECT_EQ(effects.Count(EffectType::PopBomb), 2);
}

enum class Trigger { Collide, Bomb };

// A kind with an optional chain over it, and what one trigger does to both.
struct ChainCase {
  const char* name;
  int type;
  Trigger trigger;
  // Added to the type to form the cell's layout value; 0 means no chain.
  int chain;
  // Covers two results that have to agree: an event is returned and the cell is emptied.
  bool goesOff;
  bool opensLock;
};

class KindChainRules : public KindTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(KindChainRules, EachKindHonoursTheChainOnItsCell) {
  const ChainCase& c = GetParam();
  Place({{3, 4, c.type + c.chain}});
  Bubble* b = map->GetBubble({3, 4});
  auto e = c.trigger == Trigger::Collide ? b->OnCollide(*map) : b->OnBomb(*map);
  EXPECT_EQ(e != nullptr, c.goesOff);
  EXPECT_EQ(map->GetBubble({3, 4}) == nullptr, c.goesOff);
  // The state of the chain is read after the child events, so a lock opened by one of them counts
  // as well.
  if (e) ExecuteNextEvents({e});
  // BombFree has no chain, so its opensLock of false says nothing about the board and must not be
  // compared.
  if (c.chain) {
    EXPECT_EQ(map->GetChain({3, 4}) == nullptr, c.opensLock);
  }
}

constexpr int LOCK = ChainType::LOCK_RIGHT_ONE;
constexpr int LINK = ChainType::CHAIN_MID_LEFT_RIGHT;
constexpr int END = ChainType::CHAIN_END_LEFT;

// The cases separate three habits. A lock stops none of the kinds tried under it, but just ice and
// spine open it when blasted. A link or a chain end holds bomb, jia, jian, stone and transparent
// in place. Lightning and arrows go off even under a link, which stays.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindChainRules,
    ::testing::Values(ChainCase{"BombFree", 22, Trigger::Collide, 0, true, false},
                      ChainCase{"BombUnderLockLeavesItClosed", 22, Trigger::Collide, LOCK, true, false},
                      ChainCase{"BombUnderLink", 22, Trigger::Collide, LINK, false, false},
                      ChainCase{"JiaUnderLockLeavesItClosed", 11, Trigger::Collide, LOCK, true, false},
                      ChainCase{"JiaUnderEnd", 11, Trigger::Bomb, END, false, false},
                      ChainCase{"JianUnderLink", 12, Trigger::Collide, LINK, false, false},
                      ChainCase{"LightningUnderLink", 13, Trigger::Collide, LINK, true, false},
                      ChainCase{"LightningUnderLock", 13, Trigger::Bomb, LOCK, true, false},
                      ChainCase{"ArrowUnderLink", 17, Trigger::Collide, LINK, true, false},
                      ChainCase{"IceUnderLockOpensIt", 18, Trigger::Bomb, LOCK, true, true},
                      ChainCase{"IceIgnoresATouch", 18, Trigger::Collide, 0, false, false},
                      ChainCase{"StoneUnderLink", 20, Trigger::Bomb, LINK, false, false},
                      ChainCase{"SpineUnderLockOpensIt", 21, Trigger::Bomb, LOCK, true, true},
                      ChainCase{"TransparentUnderLink", 32, Trigger::Bomb, LINK, false, false},
                      ChainCase{"MirrorCannotBeBlasted", 29, Trigger::Bomb, 0, false, false},
                      ChainCase{"BossBodyCannotBeBlasted", 28, Trigger::Bomb, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindTest, ArrowsTurnAfterEveryShotAndKeepTheirChain) {
  Place({{2, 4, BubbleType::BUBBLE_JIANTOU_RIGHT + ChainType::LOCK_LEFT_ONE}});
  // The types step right 14, left 15, left-up 17, right-up 16 and back to 14. Five entries serve
  // four shots, because each round also reads cycle[i + 1].
  const int cycle[] = {14, 15, 17, 16, 14};
  for (int i = 0; i < 4; ++i) {
    Bubble* before = map->GetBubble({2, 4});
    ASSERT_EQ(before->m_bubbleType, cycle[i]);
    // Taken before OnFireEnd, which puts another bubble with its own node in the cell; the pointer
    // named before is not used after that call.
    eng::GameObject* oldNode = before->gameObject();
    auto e = before->OnFireEnd(*map);
    ASSERT_NE(e, nullptr);
    Bubble* after = map->GetBubble({2, 4});
    EXPECT_EQ(after->m_bubbleType, cycle[i + 1]);
    EXPECT_EQ(after->m_point, (Vector2Int{2, 4}));
    EXPECT_FALSE(after->gameObject()->activeSelf());  // shown when the event plays
    PlayWaves({e});
    EXPECT_TRUE(after->gameObject()->activeSelf());
    EXPECT_FALSE(oldNode->activeSelf());
    EXPECT_NE(map->GetChain({2, 4}), nullptr);
  }
  // An arrow that went off in the shot has no cell to turn in.
  BubblePtr gone = map->TakeBubble({2, 4});
  // The local owner keeps the arrow alive after it has left the grid, so the call is valid and
  // answers null.
  EXPECT_EQ(gone->OnFireEnd(*map), nullptr);
}

// Follows the count of pending events: raised when the reaction is computed, unchanged while the
// effects run, lowered when each one finishes.
TEST_F(KindTest, ShotTokensHoldTheTurnUntilTheyLand) {
  Place({{1, 1, BubbleType::BUBBLE_JIA_RED}, {1, 3, BubbleType::BUBBLE_JIAN_PURPLE}});
  auto jia = map->GetBubble({1, 1})->OnCollide(*map);
  auto jian = map->GetBubble({1, 3})->OnLightning(*map);
  EXPECT_EQ(map->GetBubbleEventCount(), 2);  // counted as they are computed
  PlayWaves({jia, jian});
  EXPECT_EQ(effects.Count(EffectType::Add2), 1);
  EXPECT_EQ(effects.Count(EffectType::Del2), 1);
  // The waves have started the token effects, but both the message and the countdown wait for
  // their end.
  EXPECT_EQ(Posted(MapEventType::BUBBLE_ADD), 0);
  EXPECT_EQ(map->GetBubbleEventCount(), 2);
  effects.FinishAll();
  EXPECT_EQ(Posted(MapEventType::BUBBLE_ADD), 1);
  EXPECT_EQ(Posted(MapEventType::BUBBLE_DEL), 1);
  EXPECT_EQ(map->GetBubbleEventCount(), 0);
  EXPECT_TRUE(scores.empty());
}

// Two tokens are in flight at once, one from before the reset and one from after it, and the count
// must follow the later one alone.
TEST_F(KindTest, ATokenOfAnEndedTurnNeitherNotifiesNorCountsDown) {
  Place({{1, 1, BubbleType::BUBBLE_JIA_RED}});
  auto jia = map->GetBubble({1, 1})->OnCollide(*map);
  PlayWaves({jia});
  map->SetBubbleEventCount(0);  // the level restarts while the token flies
  Place({{1, 1, BubbleType::BUBBLE_JIAN_PURPLE}});
  auto jian = map->GetBubble({1, 1})->OnCollide(*map);
  PlayWaves({jian});
  // The reset dropped the old token's share, so the count covers the new one alone.
  EXPECT_EQ(map->GetBubbleEventCount(), 1);
  effects.FinishAll();  // the old token lands first, then the new one
  // Had the old token been counted on landing, the new turn's count would have run out one landing
  // early.
  EXPECT_EQ(Posted(MapEventType::BUBBLE_ADD), 0);
  EXPECT_EQ(Posted(MapEventType::BUBBLE_DEL), 1);
  EXPECT_EQ(map->GetBubbleEventCount(), 0);
  // A countdown at zero stays at zero and does not go negative.
  map->DelBubbleEventCount();
  EXPECT_EQ(map->GetBubbleEventCount(), 0);
}

TEST_F(KindTest, IceThawsIntoTheColourOfTheGroupOnce) {
  Place({{2, 4, BubbleType::BUBBLE_ICE + ChainType::LOCK_LEFT_ONE}});
  Bubble* ice = map->GetBubble({2, 4});
  eng::GameObject* iceNode = ice->gameObject();
  // The 2 is the colour of the popping group, and it decides that a PurpleBubble takes the cell.
  auto e = ice->OnSameColorEffect(*map, 2);
  ASSERT_NE(e, nullptr);
  Bubble* thawed = map->GetBubble({2, 4});
  ASSERT_NE(dynamic_cast<PurpleBubble*>(thawed), nullptr);
  // The new bubble already counts for the rules although its node stays hidden until the event
  // plays.
  EXPECT_TRUE(thawed->m_isActive);
  EXPECT_EQ(thawed->m_point, (Vector2Int{2, 4}));
  EXPECT_FALSE(thawed->gameObject()->activeSelf());
  EXPECT_NE(map->GetChain({2, 4}), nullptr);  // the chain stays over the new bubble
  // A second pop next to it (another colour, or another cell of the group) reaches the
  // plain bubble, which stays.
  EXPECT_EQ(thawed->OnSameColorEffect(*map, 3), nullptr);
  // Until the wave runs the player still sees the ice, while the grid already holds the purple
  // bubble.
  EXPECT_TRUE(iceNode->activeSelf());
  std::vector<std::string> overlay;
  map->m_playSfxOverlay = [&](const std::string& s) { overlay.push_back(s); };
  PlayWaves({e});
  EXPECT_FALSE(iceNode->activeSelf());
  EXPECT_TRUE(thawed->gameObject()->activeSelf());
  EXPECT_EQ(overlay, (std::vector<std::string>{"Audio/game/bingBOB"}));
  EXPECT_EQ(effects.Count(EffectType::PopIce), 1);
  // One bubble replaces another and the cell stays filled, so no clear is posted.
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), 0);
}

struct GroundCase {
  const char* name;
  int type;
  std::vector<int> effects;
  // Whether playing the drop posts ACTIVE_CLEAR, which is checked before the bubble lands.
  bool postsClear;
};

class GroundSteps : public KindTest, public ::testing::WithParamInterface<GroundCase> {};

// The fall itself is only recorded by the fixture, so the test makes the landing happen by calling
// OnGround.
TEST_P(GroundSteps, ShatteringKindsScoreTheMomentTheyLand) {
  const GroundCase& c = GetParam();
  Place({{0, 0, 1}, {3, 3, c.type + ChainType::CHAIN_END_LEFT}});
  Bubble* b = map->GetBubble({3, 3});
  auto drop = b->OnDrop(*map);
  ExecuteNextEvents({drop});
  EXPECT_EQ(map->GetChain({3, 3}), nullptr);  // the chain falls along
  PlayWaves({drop});
  ASSERT_EQ(falls.falling.size(), 1u);
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), c.postsClear ? 1 : 0);
  map->comboCount = 2;
  b->OnGround(*map);  // no wait
  EXPECT_EQ(scores, (std::vector<int>{45}));
  EXPECT_EQ(sounds.back(), "Audio/game/ground_broken");
  std::vector<int> played;
  for (auto& p : effects.played) played.push_back(p.type);
  // The order matters: for stone and spine the shatter effect comes before the dirt.
  EXPECT_EQ(played, c.effects);
  EXPECT_TRUE(resources.added.empty());
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Kinds, GroundSteps,
                         ::testing::Values(GroundCase{"Stone", 20, {EffectType::PopStone, EffectType::DirtFade}, false},
                                           GroundCase{"Spine", 21, {EffectType::PopSpine, EffectType::DirtFade}, false},
                                           GroundCase{"Mirror", 30, {EffectType::Rebound}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KindTest, AStoneStruckByLightningPopsWithTheBaseSequence) {
  Place({{1, 1, BubbleType::BUBBLE_STONE}, {1, 0, BubbleType::BUBBLE_TRANSPARENT}});
  PlayWaves({map->GetBubble({1, 1})->OnLightning(*map), map->GetBubble({1, 0})->OnBurn(*map)});
  // Popped where they hang, both earn 50, against the 45 of the landing in GroundSteps.
  EXPECT_EQ(scores, (std::vector<int>{50, 50}));
  EXPECT_EQ(Posted(MapEventType::ACTIVE_CLEAR), 2);
  EXPECT_EQ(map->GetLeftBubbleCount(), 0);
}

TEST_F(KindTest, TheFireShotVanishesWithoutTouchingTheGrid) {
  Place({{0, 0, 1}});
  // The shot is bound to a node but never placed, so the count of 1 below is the blue bubble
  // alone.
  BubblePtr fire = factory.MakeBoundBubble(BubbleType::BUBBLE_FIRE);
  auto e = fire->OnBurn(*map);
  EXPECT_EQ(map->GetLeftBubbleCount(), 1);
  PlayWaves({e});
  EXPECT_FALSE(fire->gameObject()->activeSelf());
  EXPECT_EQ(effects.Count(EffectType::Pop), 1);
  EXPECT_EQ(effects.Count(EffectType::StarDrop), 1);
}

class BossTest : public KindTest {
 protected:
  // A boss at (1, 5) with its six bodies, green as the level's only plain colour, and a
  // lone bubble far below in row 9.
  void BuildBossLevel() {
    std::vector<std::vector<int>> rows(10, std::vector<int>(12, 0));
    // Only the boss is written into the layout; Build surrounds it with the bodies, which reach
    // down to row 2.
    rows[1][5] = BubbleType::BUBBLE_BOSS;
    rows[0][0] = BubbleType::BUBBLE_GREEN;
    rows[0][1] = BubbleType::BUBBLE_GREEN;
    rows[9][0] = BubbleType::BUBBLE_GREEN;
    Build(rows);
  }
  // Looks the boss up afresh on each call and gives null when the cell holds no boss.
  BossBubble* Boss() { return dynamic_cast<BossBubble*>(map->GetBubble({1, 5})); }
};

TEST_F(BossTest, DropsTwoPlainBubblesAtTheEndOfEverySixthShot) {
  BuildBossLevel();
  for (int shot = 1; shot <= 5; ++shot) EXPECT_EQ(Boss()->OnFireEnd(*map), nullptr) << shot;
  // The last shot took the lone low bubble: the free cells are searched under the rows
  // that are left, not under row 9 (where none would be found).
  map->TakeBubble({9, 0});
  // Counted after the take: two green bubbles, the boss and six bodies make 9, so 11 are expected
  // after the drop.
  const int before = map->GetLeftBubbleCount();
  auto e = Boss()->OnFireEnd(*map);
  ASSERT_NE(e, nullptr);
  // The bodies at (2,5) and (2,6) are now the lowest, and the second drop at row 2 does not change
  // that.
  EXPECT_EQ(map->GetCurrentMaxRow(), 2);
  EXPECT_EQ(map->GetLeftBubbleCount(), before + 2);
  // The board's random source tries column 1 first: the first drop hangs under (0, 1),
  // the second under the first.
  Bubble* first = map->GetBubble({1, 1});
  Bubble* second = map->GetBubble({2, 1});
  ASSERT_NE(dynamic_cast<GreenBubble*>(first), nullptr);
  ASSERT_NE(dynamic_cast<GreenBubble*>(second), nullptr);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  PlayWaves({e});
  EXPECT_EQ(effects.Count(EffectType::RandomFog), 2);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_TRUE(second->gameObject()->activeSelf());
  // The count of shots starts again after a drop: 7 to 11 give nothing and the twelfth drops.
  for (int shot = 7; shot <= 11; ++shot) EXPECT_EQ(Boss()->OnFireEnd(*map), nullptr) << shot;
  EXPECT_NE(Boss()->OnFireEnd(*map), nullptr);
}

TEST_F(BossTest, WithoutPlainColoursTheDropsTakeAnyOfTheFive) {
  Place({{1, 5, BubbleType::BUBBLE_BOSS}});
  ASSERT_TRUE(map->GetLevelAllColors().empty());
  LogCapture log;
  for (int shot = 1; shot < 6; ++shot) Boss()->OnFireEnd(*map);
  ASSERT_NE(Boss()->OnFireEnd(*map), nullptr);
  // One message for the whole drop, though two bubbles need a colour.
  EXPECT_EQ(log.Count("no plain colours"), 1);
  EXPECT_EQ(map->GetLeftBubbleCount(), 7 + 2);
}

TEST_F(BossTest, TheBossDiesByFallingAndItsBodiesVanish) {
  BuildBossLevel();
  EXPECT_EQ(Boss()->OnLightning(*map), nullptr);
  EXPECT_EQ(Boss()->OnBurn(*map), nullptr);
  EXPECT_EQ(map->GetBubble({1, 4})->OnLightning(*map), nullptr);
  std::vector<BubbleEventPtr> drops;
  drops.push_back(Boss()->OnDrop(*map));
  for (Vector2Int p : map->GetSurroundPoints({1, 5})) drops.push_back(map->GetBubble(p)->OnDrop(*map));
  // The boss is off the board as soon as OnDrop has run, before a wave plays.
  EXPECT_FALSE(map->HasBossBubble());
  PlayWaves(drops);
  EXPECT_EQ(Posted(MapEventType::BOSS_KILL), 1);
  EXPECT_EQ(scores, (std::vector<int>{50}));  // the bodies score nothing
  EXPECT_TRUE(falls.falling.empty());         // the boss pops where it hung
  EXPECT_TRUE(resources.added.empty());
}

// A random bubble bound to a node with its five looks.
BubblePtr MakeRandomWithLooks(eng::Transform* parent) {
  // Made directly and not through the factory, because the test needs child nodes named Color1 to
  // Color5. They are all in place before Init binds the bubble to the node.
  auto rb = std::make_shared<RandomBubble>();
  eng::GameObject* node = eng::GameObject::Create("RandomBubble", parent);
  eng::GameObject* body = eng::GameObject::Create("Body", &node->transform());
  for (int n = 1; n <= 5; ++n) eng::GameObject::Create("Color" + std::to_string(n), &body->transform());
  rb->Init(&node->transform());
  return rb;
}

// The result of Find is used unchecked, so the bubble must have the nodes that MakeRandomWithLooks
// builds.
bool LookShown(Bubble* b, int n) {
  return b->transform()->Find("Body/Color" + std::to_string(n))->gameObject().activeSelf();
}

TEST_F(KindTest, ARandomBubbleDrawsFromTheLevelColoursAfterEveryShot) {
  Place({{0, 0, BubbleType::BUBBLE_RED}});
  BubblePtr rb = MakeRandomWithLooks(container);
  map->PlaceBubble(rb, {0, 1});
  auto* random = static_cast<RandomBubble*>(rb.get());
  random->Init(*map);
  EXPECT_EQ(random->m_randomColors, &map->GetLevelAllColors());  // shared, not copied
  // Red is the level's only plain colour, so the draw can give nothing but 3.
  EXPECT_EQ(random->m_color, 3);
  EXPECT_TRUE(LookShown(random, 3));
  map->GetLevelAllColors().push_back(4);  // the list is the board's own
  random->InitColor(4);
  EXPECT_TRUE(LookShown(random, 4));
  EXPECT_FALSE(LookShown(random, 3));
  // Assigning through the reference changes the list in place, so the pointer the bubble holds
  // stays valid. The bubble still has colour 4 here, which makes the first draw a visible change.
  map->GetLevelAllColors() = {3};  // one colour left
  for (int shot = 0; shot < 5; ++shot) {
    auto e = random->OnFireEnd(*map);
    EXPECT_EQ(random->m_color, 3);  // at once, before the fog plays
    PlayWaves({e});
    EXPECT_TRUE(LookShown(random, 3));
    EXPECT_FALSE(LookShown(random, 4));
  }
  // Each shot plays its fog, including the four that draw the same colour again.
  EXPECT_EQ(effects.Count(EffectType::RandomFog), 5);
  // It pops as a bubble of its colour and earns nothing.
  PlayWaves({random->OnSameColor(*map)});
  EXPECT_EQ(scores, (std::vector<int>{50}));
  EXPECT_TRUE(resources.added.empty());
}

TEST_F(KindTest, Level81RecoloursOnlyTheRandomBubblesOfItsTwoCells) {
  std::vector<std::vector<int>> rows(14, std::vector<int>(12, 0));
  rows[0][0] = BubbleType::BUBBLE_RED;
  rows[13][4] = BubbleType::BUBBLE_RANDOM;
  rows[13][6] = BubbleType::BUBBLE_RED;
  rows[13][8] = BubbleType::BUBBLE_RANDOM;
  Build(rows, 81);
  // Blue is not among this level's colours, so the 1 comes from the level 81 rule and not from a
  // draw.
  EXPECT_EQ(map->GetBubble({13, 4})->m_color, 1);
  EXPECT_EQ(map->GetBubble({13, 6})->m_color, 3);  // a plain bubble keeps its colour
  EXPECT_EQ(map->GetBubble({13, 8})->m_color, 3);  // drawn from the level's colours
}

TEST_F(KindTest, RandomBubblesOfALevelWithoutPlainColoursTakeAnyColour) {
  LogCapture log;
  Place({{0, 0, BubbleType::BUBBLE_RANDOM}, {0, 1, BubbleType::BUBBLE_RANDOM}});
  // Logged once per random bubble, unlike the boss, which logs once for two drops.
  EXPECT_EQ(log.Count("no plain colours"), 2);
  for (int c : {0, 1}) {
    int color = map->GetBubble({0, c})->m_color;
    // The draw is free here, so the test pins the range of the plain colours and not a value.
    EXPECT_TRUE(color >= 1 && color <= 5) << color;
  }
}

}  // namespace
