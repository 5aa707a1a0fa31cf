/*
 * Exercises pet energy, eggs, random draws and the pet list against a simulated clock, a fake
 * advert and recorded events. Energy is not counted up live: a pet carries a time stamp, and an
 * update turns the whole periods since that stamp into points, up to the cap of its quality step.
 * Shots spend points, while time items, diamonds and adverts buy them back, and both sides move
 * the same stamp. PetData owns the records and stores them; PetSystem applies the rules and runs
 * the timer. Tests edit records directly, so such edits stay in memory until something saves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/config/ConfigContent.h"
#include "data/config/ItemId.h"
#include "data/support/FeatureTest.h"
#include "data/system/PetSystem.h"
#include "data/system/RedDotSystem.h"
#include "framework/constant/AdConst.h"

namespace {

using datatest::FeatureTest;
using Game::PetData;
using Game::PetInfo;
using Game::PetSystem;

// Half an hour, as the table below shows: 65 minutes give two points with 5 minutes left over.
constexpr int64_t kPeriod = PetSystem::kEnergyPeriodTicks;
constexpr int64_t Minutes(int m) { return m * eng::TimeSpan::kTicksPerMinute; }
constexpr int kCoinPet = 300101;     // type 1, opens at level 1, hatches with 3 energy
constexpr int kDiamondPet = 300201;  // type 2
constexpr int kLatePet = 300102;     // type 1, opens at level 30
constexpr int kTime = static_cast<int>(Game::Enum::ItemId::Time);
constexpr int kDiamond = static_cast<int>(Game::Enum::ItemId::Diamond);

class PetSystemTest : public FeatureTest {
 protected:
  // A hatched pet whose quality step gives the cap: step 1 caps at 3, 11 at 4, 21 at 5.
  PetInfo* Pet(int energy, int qualityLevel = 1, int64_t periodAgo = 0, int baseId = kCoinPet) {
    // AddPet sets its own starting energy and stamp, so the fields are overwritten afterwards. A
    // positive periodAgo puts the stamp in the past, as if that much of the wait had already run.
    PetInfo* pet = PetData::instance()->AddPet(baseId);
    pet->energy = energy;
    pet->qualityLevel = qualityLevel;
    pet->energyTime = Now().Ticks() - periodAgo;
    return pet;
  }
  void SetRes(int id, int count) {
    Game::UserData* user = Game::UserData::instance();
    // addRes takes a difference, not a target: going from 2999 to 3500 adds 501.
    user->addRes(id, count - user->GetRes(id), false, {});
  }
  std::vector<std::string> Toasts() {
    // One step runs before the events are read, then lines starting with the six characters "toast
    // " are kept without that prefix.
    Step();
    std::vector<std::string> out;
    for (const auto& l : events.lines)
      if (l.rfind("toast ", 0) == 0) out.push_back(l.substr(6));
    return out;
  }
  int changes = 0;
  void CountChanges() {
    // Subscribe before the action under test, since earlier changes are not counted.
    PetSystem::instance()->OnPetEnergyChange += eng::Action<PetInfo&>([this](PetInfo&) { ++changes; });
  }
};

struct EnergyCase {
  const char* name;
  int energy;
  int qualityLevel;
  int64_t periodAgo;
  int expectEnergy;
  // Expressed as an age rather than a time, so a row does not depend on the test's clock: 0 means
  // the stamp was moved to now.
  int64_t expectPeriodAgo;  // how far in the past energyTime stands afterwards
  bool changed;
};

class EnergyStep : public PetSystemTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyStep, OnePointPerWholePeriodUpToTheCap) {
  const EnergyCase& c = GetParam();
  PetInfo* pet = Pet(c.energy, c.qualityLevel, c.periodAgo);
  CountChanges();
  EXPECT_EQ(PetSystem::instance()->UpdateEnergy(*pet), c.changed);
  EXPECT_EQ(pet->energy, c.expectEnergy);
  // The stamp matters as much as the points: if it jumped to now after 65 minutes, the 5 minutes
  // already waited would be lost.
  EXPECT_EQ(Now().Ticks() - pet->energyTime, c.expectPeriodAgo);
  EXPECT_EQ(changes, c.changed ? 1 : 0);
}

// The rows sit on both sides of a period's end and of the cap. In the 180-minute row six periods
// have passed, but only one point fits between 3 and 4, and the surplus is dropped rather than
// saved for later.
INSTANTIATE_TEST_SUITE_P(
    Table, EnergyStep,
    ::testing::Values(EnergyCase{"JustShortOfAPeriod", 1, 1, kPeriod - eng::TimeSpan::kTicksPerSecond, 1,
                                 kPeriod - eng::TimeSpan::kTicksPerSecond, false},
                      EnergyCase{"ExactlyOnePeriod", 1, 1, kPeriod, 2, 0, true},
                      // 65 minutes in, 1 point, cap 5: two points, the 5 minutes already run are kept.
                      EnergyCase{"CarriesTheUnfinishedPeriod", 1, 21, Minutes(65), 3, Minutes(5), true},
                      // 3 hours in, 3 points, cap 4: full, and a full pet restarts its period now.
                      EnergyCase{"FullRestartsThePeriod", 3, 11, Minutes(180), 4, 0, true},
                      // Above the cap after a change of step: kept until a period ends, then cut.
                      EnergyCase{"AboveCapWaits", 6, 11, Minutes(10), 6, Minutes(10), false},
                      EnergyCase{"AboveCapIsCut", 6, 11, kPeriod, 4, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetSystemTest, TimerRegainsAPointEachHalfHourUpToTheCapAndSavesOnlyOnChange) {
  PetInfo* pet = Pet(0);  // cap 3
  // The egg sits in the same pet list as the hatched pet, so the timer has to pass over it.
  PetData::instance()->AddEge(500001, 1);
  PetInfo* egg = PetData::instance()->GetPet(500001);
  PetSystem* system = PetSystem::instance();
  system->StartEnergyUpdate();
  system->StartEnergyUpdate();  // a restart, never a second timer
  EXPECT_TRUE(system->IsEnergyUpdateRunning());
  Step(12);
  EXPECT_EQ(pet->energy, 0);

  // Nothing changed: the stored pet list stays as it was written, byte for byte.
  eng::PlayerPrefs::SetString(PetData::KEY_PET, "untouched");
  Step(12);
  EXPECT_EQ(eng::PlayerPrefs::GetString(PetData::KEY_PET), "untouched");

  // The fourth period adds nothing because the pet is already at its cap of 3.
  for (int expected : {1, 2, 3, 3}) {
    Advance(eng::TimeSpan{kPeriod});
    Step(7);  // past one 0.1-second tick
    EXPECT_EQ(pet->energy, expected);
  }
  EXPECT_NE(eng::PlayerPrefs::GetString(PetData::KEY_PET), "untouched");
  EXPECT_EQ(egg->energy, 0) << "eggs are never touched";
  EXPECT_EQ(egg->energyTime, 0);

  // Stopping the timer leaves the stamps alone, so the three periods that pass now are still owed
  // when it starts again.
  system->StopEnergyUpdate();
  EXPECT_FALSE(system->IsEnergyUpdateRunning());
  pet->energy = 0;
  Advance(eng::TimeSpan{3 * kPeriod});
  Step(12);
  EXPECT_EQ(pet->energy, 0) << "no growth while a level is loaded";
  system->StartEnergyUpdate();
  Step();
  EXPECT_EQ(pet->energy, 3) << "the stamps catch up at the next start";
}

TEST_F(PetSystemTest, FirstShotSpendsOnePointPerLineUpPetAndEmptyPetsLeave) {
  PetData* data = PetData::instance();
  PetInfo* a = Pet(2, 1, Minutes(20));
  PetInfo* b = Pet(1, 1, Minutes(20), kDiamondPet);
  PetInfo* c = Pet(0, 1, 0, 300301);
  PetInfo* bench = Pet(3);
  auto& slots = data->GetPetFightList();
  // slots is a reference to the live list, so the changes made by CheckFightPet are visible
  // through it below.
  slots = {a->id, b->id, c->id, 0, 999};  // 999 names a pet that is gone
  // Moves the clock off the moment the pets were made, so a stamp equal to now can only come from
  // the shot.
  Advance(eng::TimeSpan::FromSeconds(5));

  data->UseFightPetEnergy();
  EXPECT_EQ(a->energy, 1);
  EXPECT_EQ(b->energy, 0);
  EXPECT_EQ(c->energy, 0) << "never below 0";
  EXPECT_EQ(bench->energy, 3);
  // Spending a point restarts the wait: the 20 minutes already run on both pets are not carried
  // over.
  EXPECT_EQ(a->energyTime, Now().Ticks());
  EXPECT_EQ(b->energyTime, Now().Ticks());

  c->energy = -2;  // an older save may hold less than nothing
  PetSystem::instance()->CheckFightPet();
  // Slots of pets with no energy left become 0 in place, so the others keep their positions. The
  // unknown id 999 is left as it is.
  EXPECT_EQ(slots, (std::vector<int>{a->id, 0, 0, 0, 999}));
  // The cleared line-up has to reach the store as well, or the empty pets would be back after a
  // restart.
  auto stored = nlohmann::json::parse(eng::PlayerPrefs::GetString("m_PetFightList"));
  EXPECT_EQ(stored.get<std::vector<int>>(), slots);
}

TEST_F(PetSystemTest, TimeItemRefillPricesTheWaitAndRefusesAFullPet) {
  PetSystem* system = PetSystem::instance();
  CountChanges();
  // The stamp leaves 100 seconds of the wait, which are priced at 3000 time items, or 30 a second
  // here.
  PetInfo* pet = Pet(1, 1, kPeriod - eng::TimeSpan::FromSeconds(100).ticks);
  EXPECT_EQ(system->GetNextEnergyLeftTime(*pet), eng::TimeSpan::FromSeconds(100).ticks);
  EXPECT_EQ(system->GetNextEnergyCostCount(*pet), 3000);

  // One item short of the price: the purchase is refused with a toast and the energy stays at 1.
  SetRes(kTime, 2999);
  system->FastEnergy(*pet);
  EXPECT_EQ(pet->energy, 1);
  SetRes(kTime, 3500);
  system->FastEnergy(*pet);
  EXPECT_EQ(pet->energy, 2);
  // 3500 less the price of 3000. The refused attempt took nothing and raised no change event,
  // hence the single change counted below.
  EXPECT_EQ(Game::UserData::instance()->GetRes(kTime), 500);
  EXPECT_EQ(pet->energyTime, Now().Ticks());
  EXPECT_EQ(changes, 1);

  PetInfo* full = Pet(3);
  system->FastEnergy(*full);
  EXPECT_EQ(Game::UserData::instance()->GetRes(kTime), 500) << "a full pet is never charged";

  // A whole period has passed but no update has run, so the point is due and not yet granted. With
  // no wait to price, the call neither charges nor shows a toast.
  PetInfo* due = Pet(1, 1, kPeriod);
  system->FastEnergy(*due);
  EXPECT_EQ(due->energy, 1) << "no wait left: nothing to buy";
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"T:90007", "T:体力充沛！"}));
}

TEST_F(PetSystemTest, DiamondRefillFillsToTheCapForAHundred) {
  PetSystem* system = PetSystem::instance();
  // Step 21 caps at 5, so the refill is worth four points here; the price is the same flat
  // hundred.
  PetInfo* pet = Pet(1, 21);
  PetInfo* full = Pet(5, 21);
  SetRes(kDiamond, 99);
  system->FastEnergyByDiamond(*pet);
  // Enough diamonds for a refill, so the refusal that follows comes from the full pet and not from
  // the price.
  SetRes(kDiamond, 150);
  system->FastEnergyByDiamond(*full);
  EXPECT_EQ(Game::UserData::instance()->GetRes(kDiamond), 150);
  system->FastEnergyByDiamond(*pet);
  EXPECT_EQ(pet->energy, 5);
  // 150 less 100: of the three attempts only the last one was charged.
  EXPECT_EQ(Game::UserData::instance()->GetRes(kDiamond), 50);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"T:钻石不足", "T:体力充沛！"}));
}

TEST_F(PetSystemTest, AdvertRefillsOnlyTheLastPetAskedForAndOnlyWithAReward) {
  PetSystem* system = PetSystem::instance();
  PetInfo* a = Pet(0);
  PetInfo* b = Pet(1);
  // Both requests show an advert, but one handler is kept, so a reward goes to the pet asked for
  // last.
  system->FastEnergyByAd(*a);
  system->FastEnergyByAd(*b);  // before any close: the handler is replaced
  EXPECT_EQ(ad.shows, 2);
  EXPECT_EQ(ad.unit, Game::Framework::AdConst::Rewarded());

  ad.Close(false);
  EXPECT_EQ(b->energy, 1) << "no reward, no energy";
  EXPECT_EQ(ad.loads, 1) << "the unit reloads after every close";
  // No new request was made in between: the handler is still in place after a close without a
  // reward.
  ad.Close(true);
  EXPECT_EQ(a->energy, 0);
  EXPECT_EQ(b->energy, 3);
  EXPECT_EQ(b->energyTime, Now().Ticks());
  EXPECT_EQ(ad.loads, 2);

  // The pet may be released while the advert plays.
  system->FastEnergyByAd(*a);
  // The id is read while the record still exists. The close below must cope with a pet that can no
  // longer be found, and still reload the unit.
  int gone = a->id;
  PetData::instance()->RemovePet(gone);
  ad.Close(true);
  EXPECT_EQ(ad.loads, 3);

  system->FastEnergyByAd(*b);
  EXPECT_EQ(ad.shows, 3) << "a full pet shows no advert";
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"T:体力充沛！"}));
}

TEST_F(PetSystemTest, PetRedDotFollowsUpgradablePetsWhileLoaded) {
  Game::RedDotSystem::instance()->OnLoad();
  PetInfo* pet = Pet(3);
  // Without food the pet cannot be upgraded, so the check that OnLoad registers finds nothing to
  // show.
  Game::UserData::instance()->SetDictRes(static_cast<int>(Game::Enum::ItemId::Food), 0);
  PetSystem::instance()->OnLoad();
  EXPECT_FALSE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Pet));
  Game::UserData::instance()->SetDictRes(static_cast<int>(Game::Enum::ItemId::Food), 5);
  // The test asks for the check explicitly after changing the food, and again after changing the
  // level.
  Game::RedDotSystem::instance()->CheckChange(cfg::RedDotType::Pet);
  EXPECT_TRUE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Pet));
  EXPECT_TRUE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Hall)) << "the parent follows";
  pet->level = 2;  // at the cap of its quality step
  Game::RedDotSystem::instance()->CheckChange(cfg::RedDotType::Pet);
  EXPECT_FALSE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Pet));
}

TEST_F(PetSystemTest, EggHatchTimeAndSpeedUpPrice) {
  PetData* data = PetData::instance();
  data->AddEge(500001, 1);
  PetInfo* egg = data->GetPet(500001);
  EXPECT_EQ(data->GetBornLeftTime(*egg), Minutes(15));
  Advance(eng::TimeSpan::FromMinutes(10));
  EXPECT_EQ(data->GetBornLeftTime(*egg), Minutes(5));
  EXPECT_EQ(data->GetSpeedUpDiamondCount(*egg), 10);
  // Speed-up time counts like time passed: 15 minutes less 10 waited less 2 sped up leaves 3.
  egg->speedUpTime = Minutes(2);
  EXPECT_EQ(data->GetBornLeftTime(*egg), Minutes(3));
  Advance(eng::TimeSpan::FromMinutes(5));
  // 15 minutes waited plus 2 sped up exceed the 15 needed; the result stops at 0 instead of going
  // to -2, and the price follows it.
  EXPECT_EQ(data->GetBornLeftTime(*egg), 0);
  EXPECT_EQ(data->GetSpeedUpDiamondCount(*egg), 0);
}

TEST_F(PetSystemTest, RandomPetIsDrawnAmongOpenSpeciesOrIsNone) {
  PetData* data = PetData::instance();
  std::vector<int> seen;
  // Replaces chance by the last candidate. The recorded upper bound is the number of candidates,
  // which shows how many species passed the filters.
  Game::Framework::RandomSource::SetDraw([&](int, int max) {
    seen.push_back(max);
    return max - 1;
  });
  EXPECT_EQ(data->GetRandomPetId(1), kCoinPet) << "at level 1 only the first coin pet is open";
  Game::LevelData::instance()->currentLevel = 30;
  EXPECT_EQ(data->GetRandomPetId(1), kLatePet);
  EXPECT_EQ(data->GetRandomPetId(0), 300502) << "type 0 draws from every species";
  // One coin species open at level 1, two at level 30, and ten across all types.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 10}));
  EXPECT_EQ(data->GetRandomPetId(9), std::nullopt) << "a type without species";

  cfgtest::ConfigContent content;
  auto rows = nlohmann::json::parse(content["petconfig"]);
  // Raises every species above the player's level of 30, so the draw has no candidates left.
  for (auto& row : rows) row["level"] = 50;
  content["petconfig"] = rows.dump();
  // The config manager is reset before the new text is set, and PetData after it, so that the next
  // instance is built from the changed table.
  Game::Framework::ConfigDataManager::Reset();
  Game::Framework::ConfigDataManager::SetTextProvider(content.Provider());
  PetData::ResetInstance();
  EXPECT_EQ(PetData::instance()->GetRandomPetId(1), std::nullopt) << "nothing open yet: the egg screen must not charge";
}

TEST_F(PetSystemTest, AddedPetsAreFoundKeptAndListedInAStableOrder) {
  PetData* data = PetData::instance();
  EXPECT_FALSE(data->HasPet(kCoinPet));
  PetInfo* first = data->AddPet(kDiamondPet);
  PetInfo* twinA = data->AddPet(kCoinPet);
  data->AddEge(500002, 1);
  PetInfo* twinB = data->AddPet(kCoinPet);
  EXPECT_TRUE(data->HasPet(kCoinPet));
  EXPECT_EQ(data->GetPet(kCoinPet), twinA);
  EXPECT_EQ(twinA->level, 1);
  EXPECT_EQ(twinA->qualityLevel, 1);
  EXPECT_EQ(twinA->energy, 3);
  EXPECT_EQ(twinA->createTime, Now().Ticks());

  // The species were added out of order, with an egg between the twins, so the sorted result
  // cannot be mistaken for insertion order.
  auto list = data->GetPetList();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], twinA);
  EXPECT_EQ(list[1], twinB) << "equal species: the older instance first";
  EXPECT_EQ(list[2], first);
  EXPECT_TRUE(list[3]->IsEge());
  EXPECT_EQ(data->m_PetList.front().get(), first) << "the pet data keeps its own order";
  // Changed without a Save, which is why the restarted data below still reads 3.
  list[0]->energy = 1;  // the list holds the records themselves
  EXPECT_EQ(twinA->energy, 1);

  Restart();
  PetData* again = PetData::instance();
  ASSERT_TRUE(again->HasPet(kCoinPet));
  EXPECT_EQ(again->GetPet(kCoinPet)->energy, 3) << "a field edit reaches the store only through Save";
  EXPECT_EQ(again->GetPetList().size(), 4u);
  // The four records made before the restart, egg included, took the earlier ids. Starting the
  // count again would give two pets the same id.
  EXPECT_EQ(again->AddPet(kCoinPet)->id, 5) << "ids go on after a restart";
}

}  // namespace
