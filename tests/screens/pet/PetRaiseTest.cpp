// Raising a pet on the detail view: feeding with its press-and-hold repeat, awakening, and
// the energy page and refill dialog.
#include "data/system/PetSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "screens/pet/PetDetailView.h"
#include "screens/pet/PetEnergyView.h"
#include "screens/pet/PetScreensFixture.h"

namespace {

using Game::PetDetailView;
using Game::PetInfo;
constexpr int kCoin = 100000, kDiamond = 100002, kFood = 100003, kTime = 100004;
// A species id doubles as the goods id of that species' pieces, so the awakening tests put the
// stock in the bag under the same number as the pet.
constexpr int kCoinPet = 300101, kDiamondPet = 300201;

class PetRaise : public pettest::PetScreens {
 protected:
  void Down(PetDetailView* v) { v->OnFeedDown(pointer); }
  void Up(PetDetailView* v) { v->OnFeedUp(pointer); }
  // Dots a bar shows (its maximum).
  template <class Bar>
  static int Dots(Bar& bar) {
    // Counts direct children that are active themselves; a bar may hold more children than it
    // shows, so childCount alone would not give its maximum.
    int n = 0;
    for (int i = 0; i < bar.transform()->childCount(); ++i)
      n += bar.transform()->GetChild(i)->gameObject().activeSelf();
    return n;
  }
  eng::PointerEventData pointer;
};

TEST_F(PetRaise, FeedingRepeatsWhileHeldAndStopsAtShortageOrCap) {
  struct Case {
    const char* name;
    int food;
    int holdFrames;  // 0: a tap shorter than the hold delay
    int levelAfter;
    const char* toast;
  };
  // Quality step 2 caps at level 4; levels 1 to 3 cost 5 food each.
  const Case cases[] = {
      {"a short tap feeds once", 100, 0, 2, nullptr},
      {"held with food for two feeds", 10, 200, 3, "Not enough food"},
      {"held until the cap", 100, 200, 4, "Level cap reached: awaken first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The toasts are read from the whole event log, so the previous case's lines must go first.
    events.lines.clear();
    PetInfo* pet = NewPet(kCoinPet, 1, 2);
    SetRes(kFood, c.food);
    auto* view = OpenFor<PetDetailView>("PetDetailView", *pet);
    Down(view);
    if (c.holdFrames == 0) {
      // Two frames are shorter than the hold delay; the 60 after the release give the single feed
      // time to finish and would expose an unwanted repeat.
      Step(2);
      Up(view);
      Step(60);
    } else {
      Step(c.holdFrames);
      Up(view);
      Step(60);
    }
    EXPECT_EQ(pet->level, c.levelAfter);
    // Five food for each level gained: 100 ends at 95 after the tap, 10 at 0 after two feeds, and
    // 100 at 85 at the cap.
    EXPECT_EQ(Res(kFood), c.food - 5 * (c.levelAfter - 1));
    // The whole list is compared, so a hold that goes on past the shortage or the cap must not
    // repeat its toast.
    EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    EXPECT_FALSE(view->isUpgrading());
    ui->Hide("PetDetailView");
    Step();
  }
}

TEST_F(PetRaise, ClosingDuringAFeedSpendsNothingAndTheNextShowingFeeds) {
  PetInfo* pet = NewPet(kCoinPet, 1, 2);
  SetRes(kFood, 100);
  auto* view = OpenFor<PetDetailView>("PetDetailView", *pet);
  Down(view);
  Up(view);
  // Ten frames leave the feed under way: the level and the food change at its end, not at the
  // press.
  Step(10);
  EXPECT_TRUE(view->isUpgrading());
  ui->Hide("PetDetailView");
  // Longer than the 40 frames that suffice for a feed below, so a feed that outlived its view
  // would show here.
  Step(60);
  EXPECT_EQ(pet->level, 1);
  EXPECT_EQ(Res(kFood), 100);
  ui->Show("PetDetailView", Game::PetBundle::Of(*pet));
  Step();
  Down(view);
  Up(view);
  Step(40);
  EXPECT_EQ(pet->level, 2);
  // The count covers both showings, so one event also means the interrupted feed raised none.
  EXPECT_EQ(petChanges, 1);
}

TEST_F(PetRaise, AwakeningSpendsPiecesAndCoinsAndStoresTheBagWithThePet) {
  const auto& step1 = Tables().PetQualityLevelConfig().Get(10);  // the last step of quality 0
  const auto& step2 = Tables().PetQualityLevelConfig().Get(11);
  PetInfo* pet = NewPet(kCoinPet, step1.NeedLevel(), 10);
  pet->energy = 1;
  Game::GoodsData::instance()->setGoods(kCoinPet, step1.Piece());
  // Stored beforehand, so the later search of KEY_GOODS proves a removal and not that the pieces
  // had yet to be written.
  Game::GoodsData::instance()->save();
  SetRes(kCoin, step1.Coin());
  auto* view = OpenFor<PetDetailView>("PetDetailView", *pet);
  EXPECT_EQ(view->ctrlAwakeState()->index, 1) << "the step enters a new quality";
  EXPECT_EQ(view->awakeProgress().value(), 10);
  view->OnAwakeClick();
  EXPECT_EQ(pet->qualityLevel, 11);
  EXPECT_EQ(pet->quality, step2.Quality());
  EXPECT_EQ(pet->energy, step2.Energy()) << "refilled to the new maximum";
  EXPECT_EQ(Res(kCoin), 0);
  EXPECT_EQ(Pieces(kCoinPet), 0);
  EXPECT_EQ(eng::PlayerPrefs::GetString("KEY_GOODS").find(std::to_string(kCoinPet)), std::string::npos)
      << "the spent pieces are stored at once";
  // The bar counts steps within a quality: step 10 shows 10, and step 11 starts the next quality
  // at 1.
  EXPECT_EQ(view->awakeProgress().value(), 1);
  EXPECT_EQ(view->ctrlAwakeState()->index, 2);
  Step();
  EXPECT_EQ(petChanges, 1);
  EXPECT_EQ(view->awakeEffects().showEffects().size(), 1u);
  Step(60);
  EXPECT_TRUE(view->awakeEffects().showEffects().empty()) << "the burst goes back to its pool";
}

TEST_F(PetRaise, AwakeningRefusalsChangeNothing) {
  struct Case {
    const char* name;
    int step, level, pieces, coins;
    const char* toast;
  };
  const auto& s1 = Tables().PetQualityLevelConfig().Get(1);
  // Each of the first three cases is one short in a single requirement and exact in the other two,
  // so its toast names the check that refused.
  const Case cases[] = {
      {"pieces short", 1, s1.NeedLevel(), s1.Piece() - 1, s1.Coin(), "Not enough pieces"},
      {"coins short", 1, s1.NeedLevel(), s1.Piece(), s1.Coin() - 1, "Not enough coins"},
      {"level short", 1, s1.NeedLevel() - 1, s1.Piece(), s1.Coin(), "The pet's level is too low to awaken"},
      {"the last step", 60, 120, 10, 100000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.lines.clear();
    PetInfo* pet = NewPet(kDiamondPet, c.level, c.step);
    Game::GoodsData::instance()->setGoods(kDiamondPet, c.pieces);
    SetRes(kCoin, c.coins);
    auto* view = OpenFor<PetDetailView>("PetDetailView", *pet);
    if (c.step == 60) {
      EXPECT_EQ(view->ctrlAwakeState()->index, 0);
    }
    view->OnAwakeClick();
    Step();
    EXPECT_EQ(pet->qualityLevel, c.step);
    EXPECT_EQ(Pieces(kDiamondPet), c.pieces);
    EXPECT_EQ(Res(kCoin), c.coins);
    EXPECT_EQ(Toasts(), c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    ui->Hide("PetDetailView");
    // The cases use the same species; removing the pet keeps it out of the next case.
    Pets()->RemovePet(pet->id);
  }
}

TEST_F(PetRaise, APetWithoutItsTableRowsIsLeftAsItIs) {
  fwtest::LogCapture log;
  PetInfo* pet = NewPet(kCoinPet, 2, 1);
  // NewPet needs a table row, so the pet is made on step 1 and then moved to a step that has none.
  pet->qualityLevel = 999;
  Game::GoodsData::instance()->setGoods(kCoinPet, 5);
  SetRes(kCoin, 5000);
  SetRes(kFood, 100);
  auto* view = OpenFor<PetDetailView>("PetDetailView", *pet);
  view->OnAwakeClick();
  view->OnFeedClick();
  Step(60);
  EXPECT_EQ(pet->qualityLevel, 999);
  EXPECT_EQ(pet->level, 2);
  EXPECT_EQ(Res(kCoin), 5000);
  EXPECT_EQ(Res(kFood), 100);
  EXPECT_EQ(Pieces(kCoinPet), 5);
  EXPECT_TRUE(log.Contains("PetQualityLevelConfig has no row 999"));
}

TEST_F(PetRaise, EnergyPageAndRefillDialogFollowThePetsEnergy) {
  PetInfo* pet = NewPet(kCoinPet, 1, 11);  // energy cap 4
  PetInfo* other = NewPet(kDiamondPet);
  pet->energy = 2;
  // Recovery counts from this time, so stamping it with the current time leaves the full 30
  // minutes that the dialog shows.
  pet->energyTime = Now().Ticks();
  SetRes(kTime, 10);
  SetRes(kDiamond, 150);
  auto* detail = OpenFor<PetDetailView>("PetDetailView", *pet);
  EXPECT_EQ(detail->ctrlRecoveryState()->index, 0);
  EXPECT_TRUE(detail->countdownRunning());
  EXPECT_EQ(Dots(detail->previewEnergyProgress()), 5) << "the awaken preview shows one dot more";
  detail->OnFastRecoverClick();
  Step();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"T:90007"});
  EXPECT_EQ(pet->energy, 2);

  auto* dialog = OpenFor<Game::PetEnergyView>("PetEnergyView", *pet);
  EXPECT_EQ(Dots(dialog->energyProgress()), 4);
  EXPECT_EQ(dialog->energyProgress().value(), 2);
  EXPECT_TRUE(dialog->countdownRunning()) << "at once, without waiting for an energy change";
  EXPECT_EQ(dialog->textRecoveryTime()->text(), "00:30:00");
  other->energy = 0;
  // The other pet has 0 energy, so a dialog that painted whichever pet the event carries would
  // drop from 2 to 0.
  Game::PetSystem::instance()->OnPetEnergyChange.Invoke(*other);
  EXPECT_EQ(dialog->energyProgress().value(), 2) << "another pet's change is not this dialog's";
  dialog->OnDiamondFastClick();
  EXPECT_EQ(Res(kDiamond), 50);
  EXPECT_EQ(pet->energy, 4);
  EXPECT_EQ(dialog->energyProgress().value(), 4);
  EXPECT_EQ(dialog->textRecoveryTime()->text(), "Full of energy!");
  EXPECT_FALSE(dialog->countdownRunning());
  EXPECT_EQ(detail->ctrlRecoveryState()->index, 1) << "the detail behind repaints too";
  EXPECT_FALSE(detail->countdownRunning());
  dialog->OnAdFastClick();
  Step();
  EXPECT_EQ(ad.shows, 0) << "a full pet shows no advert";
  // Toasts still holds the fast recovery's message from earlier, so the last entry is the one to
  // compare.
  EXPECT_EQ(Toasts().back(), "T:体力充沛！") << "the pet system's own toast";
}

}  // namespace
