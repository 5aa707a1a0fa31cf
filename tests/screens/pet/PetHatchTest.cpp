// The egg dialog and the hatch result: when a hatch may happen, what it costs and gives,
// the speed-ups, and how the pet list learns of the result.
#include <any>

#include "data/config/ConfigContent.h"
#include "screens/pet/PetBornInfo.h"
#include "screens/pet/PetBornResultView.h"
#include "screens/pet/PetBornView.h"
#include "screens/pet/PetScreensFixture.h"
#include "screens/pet/PetView.h"

namespace {

using Game::PetBornView;
using Game::PetInfo;
constexpr int kCoin = 100000, kDiamond = 100002;
// In these tests an egg of kCoinEgg hatches into the species kCoinPet, so owning that species
// beforehand is what turns a hatch into a piece.
constexpr int kCoinEgg = 500001, kCoinPet = 300101;

class PetHatch : public pettest::PetScreens {
 protected:
  // Null unless the result view is open now. The view can still be found after it was hidden, and
  // the info of an earlier case must not pass for the current one.
  const Game::PetBornInfo* Result() {
    auto* view = ui->GetView<Game::PetBornResultView>("PetBornResultView");
    if (!view || !ui->IsViewActive("PetBornResultView")) return nullptr;
    return &view->info();
  }
};

TEST_F(PetHatch, HatchWaitsForTheEggAndChargesOnlyWhatItGives) {
  struct Case {
    const char* name;
    double minutes;
    int coins;
    bool speciesOwned;
    bool hatches;
    const char* toast;
  };
  // The cases sit on both sides of the limits, 15 minutes and 200 coins: 14.9 minutes waits
  // although the coins suffice, 199 coins is one short, and the last case pays with exactly 200
  // and ends at 0.
  const Case cases[] = {
      {"still incubating", 14.9, 1000, false, false, nullptr},
      {"199 coins", 15, 199, false, false, "Not enough coins"},
      {"a new species", 15, 1000, false, true, nullptr},
      {"a species owned", 16, 200, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The dialogs are closed and given a frame before the data is replaced, so none is left open
    // on an egg of the previous case.
    ui->Hide("PetBornView");
    ui->Hide("PetBornResultView");
    Step();
    // The store is emptied before ResetData, because data made anew takes up what the store holds.
    eng::PlayerPrefs::DeleteAll();
    ResetData();
    events.lines.clear();
    SetNow(eng::DateTime(2026, 3, 10, 9, 0, 0));
    if (c.speciesOwned) NewPet(kCoinPet);
    PetInfo* egg = NewEgg(kCoinEgg);
    // The id is kept because a hatch into a piece removes the egg, after which the pointer must
    // not be read; the lookup below goes by id.
    int eggId = egg->id;
    SetRes(kCoin, c.coins);
    int born = Game::UserData::instance()->petBornCount.value();
    auto* view = OpenFor<PetBornView>("PetBornView", *egg);
    // No frame runs between the clock change and the click, so the click has to work out the time
    // left itself and cannot lean on the countdown having turned the dialog ready.
    Advance(eng::TimeSpan::FromMinutes(c.minutes));
    view->OnBornClick();
    Step();

    PetInfo* after = Pets()->GetPetById(eggId);
    EXPECT_EQ(Res(kCoin), c.hatches ? c.coins - 200 : c.coins);
    EXPECT_EQ(Game::UserData::instance()->petBornCount.value(), born + (c.hatches ? 1 : 0));
    EXPECT_EQ(ui->IsViewActive("PetBornView"), !c.hatches) << "the dialog closes once the hatch is paid";
    EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    const Game::PetBornInfo* result = Result();
    // An assertion and not an expectation, since the lines below read through the result.
    ASSERT_EQ(result != nullptr, c.hatches);
    if (!c.hatches) {
      ASSERT_NE(after, nullptr);
      EXPECT_TRUE(after->IsEge());
      continue;
    }
    EXPECT_EQ(result->egeId, kCoinEgg);
    // The result names either a piece or a pet: itemId is set and petId is 0 for a species already
    // owned, while a new pet keeps the id of its egg.
    if (c.speciesOwned) {
      EXPECT_EQ(after, nullptr) << "the egg became a piece";
      EXPECT_EQ(Pieces(kCoinPet), 1);
      EXPECT_EQ(result->itemId, kCoinPet);
      EXPECT_EQ(result->petId, 0);
    } else {
      ASSERT_NE(after, nullptr) << "the egg became the pet, same instance";
      EXPECT_EQ(after->baseId, kCoinPet);
      EXPECT_EQ(after->level, 1);
      EXPECT_EQ(after->qualityLevel, 1);
      EXPECT_EQ(after->energy, Tables().PetConfig().Get(kCoinPet).Energy());
      EXPECT_EQ(result->petId, eggId);
      EXPECT_EQ(Pieces(kCoinPet), 0);
    }
  }
}

TEST_F(PetHatch, AnEggWithNothingToHatchIntoCostsNothing) {
  cfgtest::ConfigContent content;
  auto rows = nlohmann::json::parse(content["petconfig"]);
  // With each species asking for level 50, the egg has no candidate the player could get yet.
  for (auto& row : rows) row["level"] = 50;
  content["petconfig"] = rows.dump();
  // The tables already read are dropped and the changed text is in place before ResetData and
  // NewEgg use them.
  Game::Framework::ConfigDataManager::Reset();
  Game::Framework::ConfigDataManager::SetTextProvider(content.Provider());
  ResetData();
  PetInfo* egg = NewEgg(kCoinEgg);
  SetRes(kCoin, 500);
  auto* view = OpenFor<PetBornView>("PetBornView", *egg);
  // 20 minutes and 500 coins meet the two other conditions, so the missing candidate alone can
  // refuse the hatch.
  Advance(eng::TimeSpan::FromMinutes(20));
  view->OnBornClick();
  Step();
  EXPECT_EQ(Res(kCoin), 500);
  EXPECT_TRUE(egg->IsEge());
  EXPECT_TRUE(ui->IsViewActive("PetBornView"));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"No pet can hatch from this egg yet: reach a higher level first"});
}

TEST_F(PetHatch, SpeedUpsPayForTheTimeLeftAndTheAdvertForAnHour) {
  PetInfo* egg = NewEgg(kCoinEgg);
  // The full 15 minutes cost 10 diamonds, so 5 are refused and 100 leave 90.
  SetRes(kDiamond, 5);
  auto* view = OpenFor<PetBornView>("PetBornView", *egg);
  EXPECT_EQ(view->textDiamond()->text(), "10");
  EXPECT_EQ(view->textTime()->text(), "00:15:00");
  EXPECT_EQ(view->ctrlState()->index, 0);
  view->OnSpeedUpClick();
  Step();
  EXPECT_EQ(Res(kDiamond), 5);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough diamonds"});
  SetRes(kDiamond, 100);
  view->OnSpeedUpClick();
  EXPECT_EQ(Res(kDiamond), 90);
  EXPECT_EQ(Pets()->GetBornLeftTime(*egg), 0);
  EXPECT_EQ(view->ctrlState()->index, 1);
  view->OnSpeedUpClick();  // nothing left: price 0, nothing spent
  EXPECT_EQ(Res(kDiamond), 90);
  EXPECT_EQ(view->ctrlState()->index, 1);

  // The same view is shown again for another egg, so the adverts below have to act on the egg of
  // the latest bundle and not on the first one, which has no time left.
  PetInfo* second = NewEgg(kCoinEgg);
  ui->Hide("PetBornView");
  ui->Show("PetBornView", Game::PetBundle::Of(*second));
  Step();
  view->OnAdClick();
  EXPECT_EQ(ad.shows, 1);
  // The flag tells whether the advert earned its reward: closed with false it leaves the egg
  // waiting, closed with true it takes off the whole wait, and the time left stops at 0 instead of
  // going negative.
  ad.Close(false);
  EXPECT_GT(Pets()->GetBornLeftTime(*second), 0);
  EXPECT_EQ(ad.loads, 1) << "every close loads the next advert";
  view->OnAdClick();
  ad.Close(true);
  EXPECT_EQ(Pets()->GetBornLeftTime(*second), 0);
  EXPECT_EQ(view->ctrlState()->index, 1);
  EXPECT_EQ(ad.loads, 2);
}

TEST_F(PetHatch, TheCountdownTurnsTheDialogReadyWithoutReopening) {
  PetInfo* egg = NewEgg(kCoinEgg);
  auto* view = OpenFor<PetBornView>("PetBornView", *egg);
  // 899 of the 900 seconds are gone, which leaves one on the display. The clock alone repaints
  // nothing; the frames after it give the countdown a chance to run.
  Advance(eng::TimeSpan::FromSeconds(14 * 60 + 59));
  Step(7);
  EXPECT_EQ(view->textTime()->text(), "00:00:01");
  EXPECT_EQ(view->ctrlState()->index, 0);
  Advance(eng::TimeSpan::FromSeconds(1));
  Step(7);
  EXPECT_EQ(view->ctrlState()->index, 1);
}

// A hatch into a piece removes the egg while the result still plays: the list repaints at
// once, and the result tells it once more when it closes, whenever that is.
TEST_F(PetHatch, PieceHatchClosedAtOnceLeavesNoEggToTap) {
  PetInfo* owned = NewPet(kCoinPet);
  PetInfo* egg = NewEgg(kCoinEgg);
  int eggId = egg->id;
  SetRes(kCoin, 1000);
  auto* list = Open<Game::PetView>("PetView");
  // The adapter holds instance ids, not pets, so the list can be compared even after an egg is
  // removed.
  ASSERT_EQ(list->adapter().data(), (std::vector<int>{owned->id, eggId}));
  Advance(eng::TimeSpan::FromMinutes(15));
  auto* born = OpenFor<PetBornView>("PetBornView", *egg);
  born->OnBornClick();
  EXPECT_EQ(list->adapter().data(), (std::vector<int>{owned->id})) << "the egg left the list with the hatch";
  EXPECT_EQ(list->textCount()->text(), "1/1");
  ui->Hide("PetBornResultView");
  Step();
  EXPECT_EQ(petChanges, 1);
  // 180 frames is longer than the 140 after which the next test has seen the animation's own
  // notice, so one still pending would be counted here.
  Step(180);
  EXPECT_EQ(petChanges, 1) << "closed before its end, the result does not tell the list again";

  // The cell where the egg stood shows nothing and a tap there opens nothing.
  const auto& cells = list->list().items();
  ASSERT_GE(cells.size(), 2u);
  EXPECT_FALSE(cells[1]->sceneObject()->activeSelf());
  // The click handler is called directly, since a hidden cell takes no real tap; it has to cope
  // with a cell whose egg is gone.
  list->adapter().OnItemClick(*cells[1]);
  Step();
  EXPECT_FALSE(ui->IsViewActive("PetBornView"));
  EXPECT_FALSE(ui->IsViewActive("PetDetailView"));
  EXPECT_EQ(Res(kCoin), 800);
  EXPECT_EQ(Pieces(kCoinPet), 1);
  // The dialog still open on a removed egg hatches nothing either.
  born->OnBornClick();
  EXPECT_EQ(Res(kCoin), 800);
}

TEST_F(PetHatch, TheResultTellsTheListOnceWhenItsAnimationEnds) {
  PetInfo* egg = NewEgg(kCoinEgg);
  SetRes(kCoin, 1000);
  Advance(eng::TimeSpan::FromMinutes(15));
  OpenFor<PetBornView>("PetBornView", *egg)->OnBornClick();
  // The notice falls between frame 60 and frame 140. Hiding the view afterwards must not send it
  // again, the reverse of the early close above, where hiding is what sends it.
  Step(60);
  EXPECT_EQ(petChanges, 0) << "mid-animation";
  Step(80);
  EXPECT_EQ(petChanges, 1);
  ui->Hide("PetBornResultView");
  Step();
  EXPECT_EQ(petChanges, 1);
  EXPECT_EQ(ui->GetView<Game::PetBornResultView>("PetBornResultView")->imagePet() != nullptr, true);
}

}  // namespace
