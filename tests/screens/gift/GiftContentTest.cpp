/*
 * Checks how GiftContent::Draw turns an item group into a list of rewards. A fixed group pays its
 * lines as they stand, while a random group rolls against the weights once per draw. The tests
 * steer the rolls through RandomSource, which is shared static state: one replaces the draw
 * function to choose exact rolls, another sets the seed to compare whole sequences. A group whose
 * data does not fit together yields no result at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/core/RandomSource.h"
#include "screens/gift/GiftContent.h"

using namespace Game;

namespace {

// The three lists run in parallel: index i of ids, counts and weights describes one line. The
// first two arguments are fillers that no test reads.
cfg::ItemGroupConfigItem Group(std::vector<int32_t> ids, std::vector<int32_t> counts, std::vector<int32_t> weights,
                               bool random, int32_t draws) {
  return cfg::ItemGroupConfigItem(9, "g", std::move(ids), std::move(counts), std::move(weights), random, draws);
}

class GiftContentTest : public ::testing::Test {
 protected:
  // A replaced draw function refers to locals of its test body, so it must be removed before
  // another test rolls.
  void TearDown() override { Framework::RandomSource::SetDraw(nullptr); }
};

TEST_F(GiftContentTest, FixedGroupPaysEveryLineOnceAndIgnoresWeights) {
  auto got = GiftContent::Draw(Group({100000, 100003}, {120, 20}, {}, false, 5));
  ASSERT_TRUE(got);
  ASSERT_EQ(got->size(), 2u);
  EXPECT_EQ((*got)[1].id, 100003);
  EXPECT_EQ((*got)[1].count, 20);
}

// Rolls fall into the items by cumulative weight; a zero weight is never drawn.
TEST_F(GiftContentTest, RandomDrawsWalkTheCumulativeWeights) {
  // The weights 40, 50, 0, 10 add up to the bounds 40, 90, 90, 100. The rolls sit on both sides of
  // each bound: 39 is still item 1, 40 is item 2, and 90 passes over the empty third range to item
  // 4.
  std::vector<int> rolls = {0, 39, 40, 89, 90, 99};
  size_t next = 0;
  int asked = -1;
  Framework::RandomSource::SetDraw([&](int min, int max) {
    asked = max - min;
    return rolls[next++];
  });
  auto got = GiftContent::Draw(Group({1, 2, 3, 4}, {10, 20, 30, 40}, {40, 50, 0, 10}, true, 6));
  ASSERT_TRUE(got);
  EXPECT_EQ(asked, 100) << "one roll over the weight total";
  std::vector<int> ids;
  for (const RewardInfo& r : *got) ids.push_back(r.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 1, 2, 2, 4, 4}));
  EXPECT_EQ((*got)[4].count, 40) << "each draw grants its own line's count";
}

TEST_F(GiftContentTest, SeededDrawsRepeatAndFollowTheWeights) {
  // Weights 3 and 1 give item 1 a share of 3/4. Over 4000 draws the standard deviation is about
  // 0.007, so the 0.03 allowed below is more than four of them.
  auto group = Group({1, 2}, {1, 1}, {3, 1}, true, 4000);
  Framework::RandomSource::SetSeed(5);
  auto a = GiftContent::Draw(group);
  Framework::RandomSource::SetSeed(5);
  auto b = GiftContent::Draw(group);
  ASSERT_TRUE(a && b);
  std::map<int, int> seen;
  for (size_t i = 0; i < a->size(); ++i) {
    EXPECT_EQ((*a)[i].id, (*b)[i].id);
    ++seen[(*a)[i].id];
  }
  EXPECT_NEAR(seen[1] / 4000.0, 0.75, 0.03) << "with replacement, by weight";
}

TEST_F(GiftContentTest, GroupsThatCannotBePaidAreRefused) {
  struct Case {
    const char* name;
    cfg::ItemGroupConfigItem group;
  };
  const Case cases[] = {
      {"counts shorter", Group({1, 2}, {1}, {}, false, 0)},
      {"weights shorter", Group({1, 2}, {1, 1}, {5}, true, 1)},
      {"weights sum to 0", Group({1, 2}, {1, 1}, {0, 0}, true, 1)},
      {"negative weight", Group({1, 2}, {1, 1}, {5, -5}, true, 1)},
      {"no draws", Group({1, 2}, {1, 1}, {1, 1}, true, 0)},
  };
  for (const Case& c : cases) EXPECT_FALSE(GiftContent::Draw(c.group)) << c.name;
}

}  // namespace
