/*
 * Covers the player's bag and the granting of items. The bag tests add, remove, save and reload
 * entries of GoodsData directly, with one entry per item id. The AddItem cases go through
 * ItemSystem, which looks up the item in the config table and passes it to the skill stock, the
 * pets, the currencies or the bag. They then check the events delivered and the views shown, both
 * recorded by the fixture.
 */
#include <gtest/gtest.h>

#include <any>

#include "data/support/DataTest.h"
#include "data/system/ItemSystem.h"

namespace {

using datatest::DataTest;
using Game::GoodsData;
using Game::Enum::GoodsType;

class GoodsDataTest : public DataTest {};

TEST_F(GoodsDataTest, AddAndDeleteKeepOneEntryPerItem) {
  GoodsData* bag = GoodsData::instance();
  bag->addGoods(150004, 2, GoodsType::Normal);
  EXPECT_TRUE(bag->hasNew);
  // Cleared by hand so that the next add, of an item already in the bag, shows whether it sets the
  // flag again.
  bag->hasNew = false;
  bag->addGoods(150004, 2, GoodsType::Normal);
  EXPECT_FALSE(bag->hasNew) << "only a new kind sets it";
  ASSERT_EQ(bag->getGoodsList().size(), 1u);
  EXPECT_EQ(bag->getGoods(150004)->count, 4);
  // Counts of zero or less are ignored: the first leaves the count at 4, and the second creates no
  // entry for an item not yet in the bag.
  bag->addGoods(150004, 0, GoodsType::Normal);
  bag->addGoods(300101, -1, GoodsType::Normal);
  EXPECT_EQ(bag->getGoodsList().size(), 1u);
  EXPECT_FALSE(bag->tryAddGoods(300101, 0, GoodsType::Normal));
  EXPECT_TRUE(bag->tryAddGoods(300101, 1, GoodsType::Normal));
  // Deleting 0 changes nothing, and deleting an item the bag does not hold is no error. Deleting
  // the full 4 removes the entry itself, so no entry with count 0 remains.
  bag->delGoods(150004, 0);
  EXPECT_EQ(bag->getGoods(150004)->count, 4);
  bag->delGoods(999, 3);
  bag->delGoods(150004, 4);
  EXPECT_EQ(bag->getGoods(150004), nullptr);
  bag->setGoods(300101, 0);
  EXPECT_TRUE(bag->getGoodsList().empty());
  // Added in the wrong order, so that the first entry after sort shows ordering by ascending id.
  bag->setGoods(300102, 6);
  bag->setGoods(300101, 2);
  bag->sort();
  EXPECT_EQ(bag->getGoodsList().front().id, 300101);
}

TEST_F(GoodsDataTest, SavedBagReadsBackAndUnknownItemsAreSkipped) {
  GoodsData* bag = GoodsData::instance();
  bag->addGoods(150004, 5, GoodsType::Normal);
  bag->unlockAdCount = 2;
  bag->save();
  EXPECT_EQ(eng::PlayerPrefs::GetString("KEY_GOODS"), R"([{"id":150004,"type":0,"count":5}])");
  auto stored = nlohmann::json::parse(eng::PlayerPrefs::GetString("KEY_GOODS"));
  // Adds an entry whose id the item table does not know; loading has to skip it with a log line
  // and keep the valid one.
  stored.push_back({{"id", 123}, {"type", 0}, {"count", 1}});
  eng::PlayerPrefs::SetString("KEY_GOODS", stored.dump());
  Restart();
  bag = GoodsData::instance();
  ASSERT_EQ(bag->getGoodsList().size(), 1u);
  EXPECT_EQ(bag->getGoods(150004)->count, 5);
  EXPECT_TRUE(bag->hasNew);
  EXPECT_EQ(bag->unlockAdCount, 2);
  EXPECT_TRUE(log.Contains("goods 123"));
  bag->disableHasNew();
  // The cleared flag is written at once, without a call to save.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("KEY_GOODS_NEW"), 0);
}

TEST_F(GoodsDataTest, RewardsFitWhenEveryGoodsLineHasAPositiveCount) {
  using Game::RewardInfo;
  using Game::Enum::RewardType;
  GoodsData* bag = GoodsData::instance();
  // The second line has count 0 and still passes, because only Goods lines are checked for a
  // positive count.
  EXPECT_TRUE(bag->canReceiveRewards(
      {{RewardType::Goods, 150004, GoodsType::Normal, 2}, {RewardType::Res, 100002, GoodsType::Normal, 0}}));
  EXPECT_FALSE(bag->canReceiveRewards({{RewardType::Goods, 150004, GoodsType::Normal, 0}}));
  EXPECT_TRUE(bag->canReceiveRewards({}));
}

struct GrantCase {
  const char* name;
  int itemId;
  int count;
  bool effect;
  // An empty string means that no event may be delivered.
  const char* event;  // delivered line or ""
  bool popup;
};

class AddItem : public DataTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(AddItem, GoesToTheStoreThatOwnsTheItem) {
  const GrantCase& c = GetParam();
  // Both values are read before the grant, since the checks compare against what the player
  // already had.
  int skillBefore = Game::GameData::instance()->GetBubbleSkill(4)->count;
  int diamondsBefore = Game::UserData::instance()->diamond.value();
  Game::ItemSystem::instance()->AddItem(c.itemId, c.count, c.effect, eng::Vector3{3, 4, 0});
  // The type in the table decides which store is checked, so a new case needs a branch here that
  // fits its item. Type 1 looks at the diamonds only, and type 3 expects a pet list that was empty
  // before.
  const auto& row = Tables().ItemConfig().Get(c.itemId);
  switch (row.Type()) {
    case 5:
      EXPECT_EQ(Game::GameData::instance()->GetBubbleSkill(4)->count, skillBefore + c.count);
      // Looks for the new count in the stored text, because the grant has to save without a
      // separate call.
      EXPECT_NE(
          eng::PlayerPrefs::GetString("m_BubbleSkillList").find("\"count\":" + std::to_string(skillBefore + c.count)),
          std::string::npos)
          << "the stock is stored";
      break;
    case 3: EXPECT_EQ(Game::PetData::instance()->m_PetList.size(), static_cast<size_t>(c.count)); break;
    case 1: EXPECT_EQ(Game::UserData::instance()->diamond.value(), diamondsBefore + c.count); break;
    default:
      EXPECT_EQ(Game::GoodsData::instance()->getGoods(c.itemId)->count, c.count);
      EXPECT_NE(eng::PlayerPrefs::GetString("KEY_GOODS").find(std::to_string(c.itemId)), std::string::npos)
          << "the bag is stored";
  }
  // Events are read only after a frame has passed.
  Step();
  if (*c.event) {
    EXPECT_EQ(events.lines, std::vector<std::string>{c.event});
  } else {
    EXPECT_TRUE(events.lines.empty());
  }
  // Has to stop the test when nothing was shown, as shown[0] is read next.
  ASSERT_EQ(shown.size(), c.popup ? 1u : 0u);
  if (c.popup) {
    EXPECT_EQ(shown[0].name, "RewardView");
    // The cast needs exactly this vector type and throws for any other, so the view's argument
    // type is checked too.
    auto rewards = std::any_cast<std::vector<Game::RewardInfo>>(shown[0].bundle->objectValue);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].id, c.itemId);
    EXPECT_EQ(rewards[0].count, c.count);
  }
}

// The popup depends on the effect flag and on the item: with the effect on, skill bubbles and
// goods open the reward view, while diamonds send an event instead. With it off, neither happens.
INSTANTIATE_TEST_SUITE_P(Table, AddItem,
                         ::testing::Values(GrantCase{"SkillBubbleAddsTheCount", 200001, 3, true, "", true},
                                           GrantCase{"EggsWithoutEffect", 500002, 2, false, "", false},
                                           GrantCase{"CurrencyAnimatesInsteadOfAPopup", 100002, 25, true, "diamond*",
                                                     false},
                                           GrantCase{"GoodsWithoutEffect", 150004, 4, false, "", false},
                                           GrantCase{"GoodsWithPopup", 150004, 1, true, "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoodsDataTest, AddItemOfAnUnknownIdThrows) {
  // The id is looked up in the item table, and a missing row ends in an exception, not in a silent
  // skip.
  EXPECT_THROW(Game::ItemSystem::instance()->AddItem(42, 1, false, {}), std::out_of_range);
}

}  // namespace
