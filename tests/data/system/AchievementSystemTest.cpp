/*
 * Runs the achievement chains through a fresh game: the tests raise player counters, an update
 * measures them into the one record each chain keeps, and taking a done stage pays it and moves
 * that record on to the next table row. The fixture loads the red dot system and then the
 * achievement system on top of the base setup, so the dot can be checked after each step. Records
 * are handed out as references into the list that AchievementData holds, so a take is visible
 * through a reference fetched before it. Tests that swap the table or the stored text drop the
 * data singleton so that it is built again from the new input.
 */
#include <gtest/gtest.h>

#include "data/config/ConfigContent.h"
#include "data/support/FeatureTest.h"
#include "data/system/AchievementSystem.h"
#include "data/system/RedDotSystem.h"

namespace {

using datatest::FeatureTest;
using Game::AchievementData;
using Game::AchievementInfo;
using Game::AchievementSystem;
using Kind = Game::Enum::AchievementType;
using State = Game::Enum::AchievementState;

constexpr int kCoin = 100000;
constexpr int kDiamond = 100002;

class AchievementSystemTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    Game::RedDotSystem::instance()->OnLoad();
    AchievementSystem::instance()->OnLoad();
  }
  // Dereferences the lookup without a check, so the kind needs a chain in the tables in use. The
  // reference is good only until the data singleton is reset, as Restart() and UseRows() do.
  AchievementInfo& Record(Kind kind) { return *AchievementData::instance()->getAchievementByType(kind); }
  int Have(int id) { return Game::UserData::instance()->GetRes(id); }
  bool Dot() { return Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Achievement); }
  // What the egg screen does when an egg hatches into a new species.
  void Hatch(int species) {
    Game::PetData::instance()->AddPet(species);
    auto& born = Game::UserData::instance()->petBornCount;
    born = born.value() + 1;
    // Both measures are run by hand because one hatch feeds two chains: the pets owned and the
    // number of births.
    AchievementSystem::instance()->UpdatePetCount(nullptr);
    AchievementSystem::instance()->UpdatePetBorn(nullptr);
  }
  // Achievement rows as (id, type) with level = position in the chain, target 1, 10 coins.
  void UseRows(std::vector<std::pair<int, int>> rows) {
    cfgtest::ConfigContent content;
    nlohmann::json table = nlohmann::json::array();
    // Counts the rows seen per type. A new key starts at 0 and is raised before use, so rows
    // {1,1}, {2,1}, {3,2}, {4,1} get levels 1, 2, 1 and 3.
    std::map<int, int> level;
    for (auto [id, type] : rows)
      table.push_back({{"id", id},
                       {"name", "n"},
                       {"level", ++level[type]},
                       {"des", "d"},
                       {"type", type},
                       {"value", 1},
                       {"param", 0},
                       {"rewardItem", {kCoin}},
                       {"rewardCount", {10}}});
    content["achievementconfig"] = table.dump();
    // The order matters: the parsed tables are dropped, the edited text is put in place, and only
    // then are the records dropped, so that the next access builds them from the new rows.
    Game::Framework::ConfigDataManager::Reset();
    Game::Framework::ConfigDataManager::SetTextProvider(content.Provider());
    AchievementData::ResetInstance();
  }
};

TEST_F(AchievementSystemTest, FreshStoreHoldsOneRecordPerChainAtItsFirstStage) {
  std::vector<int> ids, types;
  for (const auto& a : AchievementData::instance()->getAchievements()) {
    ids.push_back(a.id);
    types.push_back(a.type);
    EXPECT_EQ(a.state, State::UnDone);
  }
  // Each id is the first row of its chain. With ids running on without gaps, type 1 owns rows 1 to
  // 6 and type 12 rows 67 to 71, which agrees with the total of 71 below.
  EXPECT_EQ(ids, (std::vector<int>{1, 7, 14, 21, 30, 36, 41, 46, 50, 56, 62, 67}));
  EXPECT_EQ(types, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_FALSE(eng::PlayerPrefs::HasKey(AchievementData::KEY_ACHIEVEMENT)) << "not stored until the first save";
  EXPECT_EQ(AchievementSystem::instance()->GetAllCount(), 71);
  EXPECT_EQ(AchievementSystem::instance()->GetCompleteCount(), 0);
}

TEST_F(AchievementSystemTest, HatchingCompletesAStageThatPaysOnceAndMovesTheChainOn) {
  // Balances are compared with this starting amount, so the test holds whatever a fresh player
  // owns.
  int coins = Have(kCoin);
  AchievementSystem* system = AchievementSystem::instance();
  EXPECT_FALSE(Dot());
  Hatch(300101);
  // The take rewrites this record in place: the same reference shows stage 1 before it and stage 2
  // after it.
  AchievementInfo& born = Record(Kind::PetBorn);
  EXPECT_EQ(born.state, State::Done);
  EXPECT_EQ(born.value, 1);
  EXPECT_EQ(Record(Kind::PetCount).state, State::Done);
  EXPECT_TRUE(Dot());
  EXPECT_TRUE(system->HasUnReceiveAchievement());

  EXPECT_TRUE(system->DoneAchievement(born, {1, 2, 0}));
  EXPECT_EQ(Have(kCoin), coins + 100);
  EXPECT_EQ(born.id, 2) << "on to stage 2 (3 hatches)";
  EXPECT_EQ(born.state, State::UnDone);
  EXPECT_EQ(born.value, 1) << "measured at once";
  EXPECT_EQ(AchievementData::instance()->achievementCount.value(), 1);
  EXPECT_EQ(Record(Kind::AchievementCount).value, 1);
  EXPECT_TRUE(Dot()) << "the pet-count stage is still waiting";

  // A copy rather than a reference, so there is an old id to compare with after the refused take.
  AchievementInfo before = born;
  EXPECT_FALSE(system->DoneAchievement(born, {})) << "an undone stage pays nothing";
  EXPECT_EQ(born.id, before.id);
  EXPECT_EQ(Have(kCoin), coins + 100);

  EXPECT_TRUE(system->DoneAchievement(Record(Kind::PetCount), {}));
  // Two takes bring the achievement count only to 2, short of that chain's first stage, so no done
  // stage is left to keep the dot on.
  EXPECT_FALSE(Dot()) << "re-checked after the take";
  EXPECT_EQ(Have(kCoin), coins + 200);
  // Events reach the log when the frame runs, so both payments, made before this step, appear
  // together.
  Step();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"res 100000*", "res 100000*"})) << "paid with the effect";

  Restart();
  // Restart() dropped the data singletons, so the earlier reference must not be used any more and
  // the record is fetched again.
  AchievementInfo& stored = Record(Kind::PetBorn);
  EXPECT_EQ(stored.id, 2);
  EXPECT_EQ(stored.state, State::UnDone);
  EXPECT_EQ(AchievementData::instance()->achievementCount.value(), 2);
  EXPECT_EQ(Have(kCoin), coins + 200);
}

TEST_F(AchievementSystemTest, AStageAlreadyReachedIsDoneAgainAtOnceAndTheDotStaysOn) {
  // Four births cover stage 1 and stage 2 (3 births) but not stage 3, which gives two takes in a
  // row and then an undone stage.
  Game::UserData::instance()->petBornCount = 4;
  AchievementSystem* system = AchievementSystem::instance();
  system->UpdateAll();
  int diamonds = Have(kDiamond);
  ASSERT_TRUE(system->DoneAchievement(Record(Kind::PetBorn), {}));
  EXPECT_EQ(Record(Kind::PetBorn).id, 2);
  EXPECT_EQ(Record(Kind::PetBorn).state, State::Done);
  EXPECT_TRUE(Dot());
  ASSERT_TRUE(system->DoneAchievement(Record(Kind::PetBorn), {}));
  EXPECT_EQ(Have(kDiamond), diamonds + 10);
  EXPECT_EQ(Record(Kind::PetBorn).id, 3);
  EXPECT_EQ(Record(Kind::PetBorn).value, 4);
  EXPECT_FALSE(Dot());
}

TEST_F(AchievementSystemTest, MeasuresFollowThePlayersCounters) {
  Game::UserData* user = Game::UserData::instance();
  user->skillUseCount = 5;
  user->gradeGiftUseCount = 1;
  user->buyCount = 1;
  Game::LevelData::instance()->currentLevel = 8;
  Game::PetData* pets = Game::PetData::instance();
  // Levels 12 and 9 lie on either side of the limit of 10, so only the first pet counts for
  // PetLevel while both count for PetCount.
  pets->AddPet(300101)->level = 12;
  pets->AddPet(300201)->level = 9;
  pets->AddEge(500001, 1);
  // Online time is in milliseconds and is measured in whole hours: 3,599,999 is one short and
  // gives 0, while 3,600,000 further down gives 1.
  Game::OnlineData::instance()->allOnlineTime = 3'599'999;
  AchievementSystem::instance()->UpdateAll();
  EXPECT_EQ(Record(Kind::Level).value, 7) << "level 8 is not passed yet";
  EXPECT_EQ(Record(Kind::Skill).value, 5);
  EXPECT_EQ(Record(Kind::PetLevel).value, 1) << "pets at level 10 or more";
  EXPECT_EQ(Record(Kind::PetCount).value, 2) << "eggs are no pets";
  EXPECT_EQ(Record(Kind::Online).value, 0);
  EXPECT_EQ(Record(Kind::GradeGift).state, State::Done);
  EXPECT_EQ(Record(Kind::BuyCount).state, State::Done);

  // Level 8 is now passed while currentLevel stays at 8, so the measure rises from 7 to 8 through
  // the pass flag alone.
  Game::LevelData::instance()->GetLevelInfo(8).isPass = true;
  Game::OnlineData::instance()->allOnlineTime = 3'600'000;
  // The counter falls back to 0 after its stage was reached. Measuring a done stage again would
  // take away a reward the player has already earned.
  user->gradeGiftUseCount = 0;
  AchievementSystem::instance()->UpdateAll();
  EXPECT_EQ(Record(Kind::Level).value, 8);
  EXPECT_EQ(Record(Kind::Online).value, 1);
  EXPECT_EQ(Record(Kind::GradeGift).state, State::Done) << "a done stage keeps its value until taken";
  EXPECT_EQ(Record(Kind::GradeGift).value, 1);
}

TEST_F(AchievementSystemTest, CompletedCountsTheStagesReached) {
  auto& list = AchievementData::instance()->getAchievements();
  // The fields are id, type, state and value. With chains starting at rows 1, 7 and 14, id 3 is
  // stage 3, id 8 is stage 2 and id 18 is stage 5 (18 - 14 + 1).
  list = {{3, 1, State::UnDone, 0}, {8, 2, State::Done, 3}, {18, 3, State::Receive, 1}};
  // Stage 3 not done: 2; stage 2 done: 2; stage 5 taken: 5.
  EXPECT_EQ(AchievementSystem::instance()->GetCompleteCount(), 9);
}

TEST_F(AchievementSystemTest, ChainsFollowTheTableAndTheLastStageIsKeptForGood) {
  UseRows({{1, 1}, {2, 1}, {3, 2}, {4, 1}});
  AchievementData* data = AchievementData::instance();
  std::vector<int> ids;
  for (const auto& a : data->getAchievements()) ids.push_back(a.id);
  // A chain is an unbroken run of one type. Type 1 comes back after row 3, so row 4 opens a third
  // record instead of extending the first chain.
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 4}));

  AchievementInfo& first = data->getAchievements()[0];
  // The state is set by hand to test the move along the table apart from the measuring.
  first.state = State::Done;
  ASSERT_TRUE(AchievementSystem::instance()->DoneAchievement(first, {}));
  EXPECT_EQ(first.id, 2);
  first.state = State::Done;
  ASSERT_TRUE(AchievementSystem::instance()->DoneAchievement(first, {}));
  EXPECT_EQ(first.id, 2) << "row 3 belongs to another chain";
  EXPECT_EQ(first.state, State::Receive);
  EXPECT_FALSE(AchievementSystem::instance()->DoneAchievement(first, {})) << "a finished chain pays no more";
}

TEST_F(AchievementSystemTest, TakingAnAchievementCountStageDoesNotCountItself) {
  AchievementInfo& count = Record(Kind::AchievementCount);
  AchievementData::instance()->achievementCount = 5;
  AchievementSystem::instance()->UpdateAchievementCount(nullptr);
  ASSERT_EQ(count.state, State::Done);
  // The counter has to stay at 5 here. If this take counted, it would become 6 and the chain would
  // feed on its own rewards.
  ASSERT_TRUE(AchievementSystem::instance()->DoneAchievement(count, {}));
  EXPECT_EQ(AchievementData::instance()->achievementCount.value(), 5);
  EXPECT_EQ(count.id, 63);
  EXPECT_EQ(count.value, 5) << "stage 2 wants 10";
}

TEST_F(AchievementSystemTest, UnreadableRecordsAreKeptAndTheChainsStartOver) {
  eng::PlayerPrefs::SetString(AchievementData::KEY_ACHIEVEMENT, "{oops");
  // Records may already be in memory from the setup, so the singleton is dropped to make the next
  // access read the broken text.
  AchievementData::ResetInstance();
  EXPECT_EQ(AchievementData::instance()->getAchievements().size(), 12u);
  EXPECT_EQ(eng::PlayerPrefs::GetString(Game::StoredList::BackupKey(AchievementData::KEY_ACHIEVEMENT)), "{oops");
  EXPECT_TRUE(log.Contains("KEY_ACHIEVEMENT is unreadable"));
}

}  // namespace
