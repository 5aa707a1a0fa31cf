/*
 * Exercises the pet singleton against a key-value store, config tables and a clock that moves when
 * a test moves it. The first PetData::instance() after a reset loads the pets, fight slots and
 * book entries, so a test that stores text or a counter does so before that call. Later tests
 * change pets through the returned PetInfo pointers and then query lists, slots, prices or
 * progress. Expected values come partly from the tables, so a change to the rows behind literal
 * ids and counts also changes these tests.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/player/PetViewClass.h"
#include "data/support/DataTest.h"

namespace {

using datatest::DataTest;
using Game::PetData;
using Game::PetInfo;

class PetDataTest : public DataTest {};

TEST_F(PetDataTest, FreshInstallSavesEmptyListsAndFiveEmptySlots) {
  PetData* pets = PetData::instance();
  EXPECT_TRUE(pets->m_PetList.empty());
  EXPECT_EQ(pets->m_PetFightList, (std::vector<int>{0, 0, 0, 0, 0}));
  // The defaults are already in the store at this point, although the test has called no save;
  // loading wrote them.
  EXPECT_EQ(eng::PlayerPrefs::GetString("KEY_PET"), "[]");
  EXPECT_EQ(eng::PlayerPrefs::GetString("m_PetFightList"), "[0,0,0,0,0]");
  EXPECT_EQ(eng::PlayerPrefs::GetString("m_PetBookList"), "[]");
  pets->AddEge(500001, 3);
  ASSERT_EQ(pets->m_PetList.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pets->m_PetList[i]->id, i + 1);
    EXPECT_TRUE(pets->m_PetList[i]->IsEge());
    EXPECT_EQ(pets->m_PetList[i]->createTime, Now().Ticks());
  }
  // The stored counter holds the last id handed out, so after ids 1 to 3 it reads 3 and the next
  // pet would get 4.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("m_PetIdAtom"), 3);
  EXPECT_EQ(nlohmann::json::parse(eng::PlayerPrefs::GetString("KEY_PET")).size(), 3u);
}

// Short slot lists are filled up to five entries, so "[4,0,2]" loads as five slots, and empty text
// also gives five. Longer lists are not cut: seven stored slots stay seven.
TEST_F(PetDataTest, StoredSlotsArePaddedAndUnknownPetsSkipped) {
  struct Case {
    const char* slots;
    size_t size;
  } cases[] = {{"[4,0,2]", 5}, {"[1,2,3,4,5,6,7]", 7}, {"", 5}};
  for (const Case& c : cases) {
    // Without the reset, instance() would hand back the object built for the previous case and the
    // new text would not be read.
    PetData::ResetInstance();
    eng::PlayerPrefs::SetString("m_PetFightList", c.slots);
    EXPECT_EQ(PetData::instance()->m_PetFightList.size(), c.size) << c.slots;
  }
  PetData::ResetInstance();
  // Of the four records, id 9 names a base id the tables lack and is skipped with a log line,
  // which leaves three. Base id 0 is legal and loads as a random Ege.
  eng::PlayerPrefs::SetString("KEY_PET", R"([{"id":4,"baseId":300101,"level":3,"qualityLevel":1},
      {"id":9,"baseId":999999,"level":2,"qualityLevel":1},{"id":6,"baseId":500002,"level":0},{"id":7,"baseId":0,"level":0}])");
  eng::PlayerPrefs::SetString("m_PetBookList", R"([{"id":300101},{"id":5}])");
  // With the counter at 0, the next id has to come from the loaded pets: their highest id is 7, so
  // 8 is given. The skipped record 9 does not count towards it.
  eng::PlayerPrefs::SetInt("m_PetIdAtom", 0);  // the counter was lost
  PetData* pets = PetData::instance();
  EXPECT_EQ(pets->m_PetList.size(), 3u);
  EXPECT_EQ(pets->GetPetById(9), nullptr);
  EXPECT_TRUE(log.Contains("stored pet 9"));
  EXPECT_TRUE(pets->GetPetById(7)->IsRandomEge());
  EXPECT_EQ(pets->GetNewPetId(), 8) << "new ids stay unique";
  EXPECT_TRUE(pets->HasReceivedBookReward(300101));
  EXPECT_EQ(pets->m_PetBookList.size(), 1u);
}

TEST_F(PetDataTest, ListsFilterAndSortHatchedPetsFirstByBaseId) {
  PetData* pets = PetData::instance();
  pets->AddEge(500003, 1);                  // id 1
  PetInfo* diamond = pets->AddPet(300202);  // id 2
  PetInfo* coin = pets->AddPet(300101);     // id 3
  PetInfo* food = pets->AddPet(300301);     // id 4
  pets->AddEge(500001, 1);                  // id 5
  // Puts ids 3 and 4 into slots, so the Rest filter is left with id 2. The Ege entries 1 and 5 are
  // in no slot either, yet they do not count as resting.
  pets->m_PetFightList = {coin->id, 0, food->id, 0, 0};
  auto ids = [](const std::vector<PetInfo*>& list) {
    std::vector<int> out;
    for (auto* p : list) out.push_back(p->id);
    return out;
  };
  using VC = Game::Enum::PetViewClass;
  struct Case {
    VC filter;
    std::vector<int> expected;
  } cases[] = {
      {VC::All, {3, 2, 4, 5, 1}},
      {VC::Born, {5, 1}},
      {VC::Coin, {3}},
      {VC::Diamond, {2}},
      {VC::Food, {4}},
      {VC::Energy, {}},
      {VC::Rest, {2}},
      {static_cast<VC>(42), {3, 2, 4, 5, 1}},
  };
  // The filter travels as a plain int, so values outside the enum can arrive; 42 behaves like All.
  for (const Case& c : cases)
    EXPECT_EQ(ids(pets->GetPetList(static_cast<int>(c.filter))), c.expected) << static_cast<int>(c.filter);
  const auto all = pets->GetPetList();
  EXPECT_EQ(ids(all), (std::vector<int>{3, 2, 4, 5, 1}));
  EXPECT_EQ(pets->m_PetList.back()->id, 5) << "a new list; the pet data keeps its order";
  EXPECT_EQ(pets->GetPet(300202), diamond);
  EXPECT_TRUE(pets->HasPet(500003));
  EXPECT_TRUE(pets->RemovePet(2));
  EXPECT_FALSE(pets->RemovePet(2));
}

TEST_F(PetDataTest, FightSlotsSpendAndClearEnergy) {
  PetData* pets = PetData::instance();
  PetInfo* a = pets->AddPet(300101);
  PetInfo* b = pets->AddPet(300201);
  PetInfo* gone = pets->AddPet(300301);
  // The id is copied before the removal, so nothing reads through the pointer afterwards.
  int goneId = gone->id;
  pets->RemovePet(goneId);
  EXPECT_TRUE(pets->NoFightPets());
  // The third slot names a pet that no longer exists. It still counts as filled, hence a fight
  // count of 3, but GetFightPet finds nobody for it. Slots are numbered from 1 here, so 0 and 6
  // throw, while an empty slot within the range returns null.
  pets->m_PetFightList = {a->id, b->id, goneId, 0, 0};
  EXPECT_FALSE(pets->NoFightPets());
  EXPECT_EQ(pets->GetFightCount(), 3);
  EXPECT_EQ(pets->GetFightPet(1), a);
  EXPECT_EQ(pets->GetFightPet(3), nullptr);
  EXPECT_EQ(pets->GetFightPet(4), nullptr);
  EXPECT_THROW(pets->GetFightPet(0), std::out_of_range);
  EXPECT_THROW(pets->GetFightPet(6), std::out_of_range);
  EXPECT_TRUE(pets->IsInFight(*b));
  a->energy = 1;
  b->energy = 3;
  // Moving the clock makes a fresh energy stamp differ from any time taken during the set-up.
  Advance(eng::TimeSpan::FromMinutes(7));
  pets->UseFightPetEnergy();
  EXPECT_EQ(a->energy, 0);
  EXPECT_EQ(b->energy, 2);
  EXPECT_EQ(a->energyTime, Now().Ticks());
  EXPECT_EQ(b->energyTime, Now().Ticks());
  // The check empties the slot of a pet with no energy left and writes the list. The slot becomes
  // 0 in place, so the others keep their positions, and the slot of the removed pet is left as it
  // was.
  pets->CheckFightPetEnergy();
  EXPECT_EQ(pets->m_PetFightList, (std::vector<int>{0, b->id, goneId, 0, 0}));
  EXPECT_EQ(eng::PlayerPrefs::GetString("m_PetFightList"),
            "[0," + std::to_string(b->id) + "," + std::to_string(goneId) + ",0,0]");
}

// Time left is 15 minutes less the age and the speed-up, and not below zero: 15 - 1 - 10 gives 4,
// and an age of 20 gives 0. The price is 10 whether 4, 5 or 15 minutes remain, and 0 once none do.
struct HatchCase {
  double minutesAgo;
  double speedUpMinutes;
  double leftMinutes;
  int diamonds;
};

TEST_F(PetDataTest, HatchTimesAndSpeedUpPrices) {
  PetData* pets = PetData::instance();
  const HatchCase cases[] = {{10, 0, 5, 10}, {15, 0, 0, 0}, {0, 0, 15, 10}, {20, 0, 0, 0}, {1, 10, 4, 10}};
  for (const HatchCase& c : cases) {
    // A local PetInfo is enough, since both queries work from the object passed in and it need not
    // be in the pet list.
    PetInfo egg;
    egg.createTime = Now().Ticks() - Minutes(c.minutesAgo);
    egg.speedUpTime = Minutes(c.speedUpMinutes);
    EXPECT_EQ(pets->GetBornLeftTime(egg), Minutes(c.leftMinutes)) << c.minutesAgo;
    EXPECT_EQ(pets->GetSpeedUpDiamondCount(egg), c.diamonds) << c.minutesAgo;
  }
}

TEST_F(PetDataTest, LevelQualityAndSkillQueriesReadThePetTables) {
  PetData* pets = PetData::instance();
  EXPECT_EQ(pets->GetMaxLevel(), Tables().PetLevelConfig().DataList().back()->Id());
  EXPECT_EQ(pets->GetMaxLevel(0), 20) << "the last row of the tier wins";
  EXPECT_THROW(pets->GetMaxLevel(42), std::out_of_range);
  // Levels within a quality run from 1 to 10 and then start again: 21 gives 1, while 10, 20 and
  // also 0 give 10.
  const int steps[][2] = {{1, 1}, {10, 10}, {20, 10}, {21, 1}, {0, 10}};
  for (auto [ql, step] : steps) EXPECT_EQ(PetData::GetLevelInQuality(ql), step) << ql;
  // Colours 1 to 5 each map to a different type, and a colour outside that range falls back to
  // type 1.
  const int colours[][2] = {{1, 2}, {2, 5}, {3, 3}, {4, 4}, {5, 1}, {0, 1}, {9, 1}};
  for (auto [colour, type] : colours) EXPECT_EQ(PetData::GetPetTypeByBubbleType(colour), type) << colour;

  PetInfo* pet = pets->AddPet(300102);  // skill 2: 6 coins
  EXPECT_EQ(pet->energy, 3);
  EXPECT_EQ(pets->GetSkillSpeed(*pet), 6 + Tables().PetLevelConfig().Get(1).Attr());
  EXPECT_EQ(pets->GetNextSkillSpeed(*pet), 6 + Tables().PetLevelConfig().Get(2).Attr());
  EXPECT_EQ(pets->GetSkillItemId(2), 100005);
  EXPECT_EQ(pets->GetSkillItemId(9), 0);
  EXPECT_EQ(pets->GetQualityMaxLevel(*pet), 2);
  EXPECT_EQ(pets->GetMaxEnergy(*pet), 3);
  EXPECT_FALSE(pets->IsLevelMax(*pet));

  // Upgrade: food for the level and room under the quality cap.
  auto* user = Game::UserData::instance();
  EXPECT_FALSE(pets->IsPetUpgradable(*pet));
  user->addRes(100003, Tables().PetLevelConfig().Get(1).Food(), false, {});
  EXPECT_TRUE(pets->IsPetUpgradable(*pet));
  pet->level = 2;
  EXPECT_FALSE(pets->IsPetUpgradable(*pet)) << "at the quality cap";

  // Advance: pieces, coins and level of the quality row, and a next row.
  const auto& q1 = Tables().PetQualityLevelConfig().Get(1);
  EXPECT_FALSE(pets->IsPetAdvanced(*pet));
  // Pieces are kept as goods under the pet's own base id. The level is still 2 from the block
  // above, which satisfies the row, so the single missing coin decides the next answer.
  Game::GoodsData::instance()->addGoods(pet->baseId, q1.Piece(), Game::Enum::GoodsType::Normal);
  user->addRes(100000, q1.Coin() - 1, false, {});
  EXPECT_FALSE(pets->IsPetAdvanced(*pet));
  user->addRes(100000, 1, false, {});
  EXPECT_TRUE(pets->IsPetAdvanced(*pet));
  EXPECT_EQ(pets->GetPetList(static_cast<int>(Game::Enum::PetViewClass::Advance)).size(), 1u);
  pet->qualityLevel = Tables().PetQualityLevelConfig().DataList().back()->Id();
  pet->level = 200;
  EXPECT_FALSE(pets->IsPetAdvanced(*pet)) << "no row after the last";
}

TEST_F(PetDataTest, ProgressRandomRowsAndBook) {
  PetData* pets = PetData::instance();
  int maxLevel = pets->GetMaxLevel();
  PetInfo* a = pets->AddPet(300101);
  a->level = maxLevel / 2;
  pets->AddEge(500001, 1);
  // A class averages over its 4 config rows and the total over all 20, with pets not owned
  // counting as zero. If the top level is even, this pet gives 0.5, its class 0.125 and the total
  // 0.025. The Ege entry adds nothing.
  EXPECT_FLOAT_EQ(pets->GetProgress(*a), static_cast<float>(maxLevel / 2) / maxLevel);
  EXPECT_FLOAT_EQ(pets->GetProgress(1), pets->GetProgress(*a) / 4);
  EXPECT_FLOAT_EQ(pets->GetAllProgress(), pets->GetProgress(*a) / 20);
  EXPECT_EQ(pets->GetProgress(7), 0.0f);
  EXPECT_EQ(pets->GetConfigList(7), nullptr);
  EXPECT_EQ(pets->GetConfigList(0)->size(), 20u);
  EXPECT_EQ(pets->GetPetConfigList(3).size(), 4u);

  // At level 1 only the first row of a type is open; at 100 three are.
  EXPECT_EQ(pets->GetCanRandomConfigList(2).size(), 1u);
  EXPECT_EQ(pets->GetRandomPetId(2), 300201);
  Game::LevelData::instance()->currentLevel = 100;
  EXPECT_EQ(pets->GetCanRandomConfigList(2).size(), 3u);
  EXPECT_EQ(pets->GetCanRandomConfigList(0).size(), 15u);
  // The draw now returns the last index, so three open rows give the third one. An unknown type
  // has no rows and yields nullopt.
  Game::Framework::RandomSource::SetDraw([](int, int max) { return max - 1; });
  EXPECT_EQ(pets->GetRandomPetId(2), 300203);
  EXPECT_EQ(pets->GetRandomPetId(7), std::nullopt);

  EXPECT_FALSE(pets->HasReceivedBookReward(300101));
  pets->ReceiveBookReward(300101);
  // Receiving the same reward twice leaves one entry, in memory and in the store.
  pets->ReceiveBookReward(300101);
  EXPECT_EQ(pets->m_PetBookList.size(), 1u);
  EXPECT_EQ(eng::PlayerPrefs::GetString("m_PetBookList"), R"([{"id":300101}])");
}

// A number outside a name or icon table gives an empty string and does not throw. The tables
// differ in range: view classes still answer at 9, pet classes and qualities stop at 5.
TEST_F(PetDataTest, NamesAndIcons) {
  EXPECT_EQ(PetData::GetPetClassName(1), "T:10000");
  EXPECT_EQ(PetData::GetPetClassName(6), "");
  EXPECT_EQ(PetData::GetPetClassIcon(3), "Texture/PetDetail/class_food");
  EXPECT_EQ(PetData::GetPetClassIcon(0), "");
  EXPECT_EQ(PetData::GetViewClassName(8), "休息中");
  EXPECT_EQ(PetData::GetViewClassName(10), "");
  EXPECT_EQ(PetData::GetViewClassIcon(9), "Texture/PetDetail/class_upgrade");
  EXPECT_EQ(PetData::GetViewClassIcon(-1), "");
  EXPECT_EQ(PetData::GetPetViewClassName(3), "食物加成");
  EXPECT_EQ(PetData::GetPetViewClassName(0), "");
  EXPECT_EQ(PetData::GetPetQualityName(5), "T:完美");
  EXPECT_EQ(PetData::GetPetQualityName(6), "");
  EXPECT_EQ(PetData::GetQualityIcon(2), "Texture/PetDetail/quality_2");
}

}  // namespace
