// The pet tab and its filter, the line-up bar and view, and the pet book.
#include "data/config/ConfigContent.h"
#include "data/config/GuideId.h"
#include "data/player/PetViewClass.h"
#include "data/system/GuideSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/event/ViewClassChangeEvent.h"
#include "screens/pet/PetBookDetailView.h"
#include "screens/pet/PetBookView.h"
#include "screens/pet/PetChooseView.h"
#include "screens/pet/PetDetailView.h"
#include "screens/pet/PetClassView.h"
#include "screens/pet/PetFightView.h"
#include "screens/pet/PetScreensFixture.h"
#include "screens/pet/PetView.h"

namespace {

using Game::PetInfo;
using Game::PetView;
constexpr int kCoin = 100000, kDiamond = 100002;
// kCoinPet and kCoinPet2 are of one type and compete for line-up slot 0.
constexpr int kCoinPet = 300101, kCoinPet2 = 300102, kDiamondPet = 300201;

class PetList : public pettest::PetScreens {
 protected:
  // A null node counts as not shown, so callers can pass a lookup's result straight in.
  static bool Shown(eng::Transform* t) { return t && t->gameObject().activeSelf(); }
  // The cell showing the pet with this instance id.
  Game::PetItem* Cell(PetView* view, int id) {
    // Inactive cells are passed over because they can still carry the id of a pet they showed
    // earlier. The result is null when no visible cell shows the pet.
    for (const auto& c : view->list().items())
      if (c->petId() == id && c->sceneObject()->activeSelf()) return c.get();
    return nullptr;
  }
};

TEST_F(PetList, EmptyMarkersCountsAndTheFilterStartingOverAtAll) {
  auto* view = Open<PetView>("PetView");
  EXPECT_TRUE(Shown(view->emptyAll()));
  EXPECT_FALSE(Shown(view->empty()));
  EXPECT_EQ(view->textProgress()->text(), "0.0%");
  EXPECT_EQ(view->textCount()->text(), "0/0");
  EXPECT_FALSE(Game::GuideSystem::instance()->IsGuided(Game::Enum::GuideId::Pet)) << "no pet, no guide mark";

  NewPet(kDiamondPet);  // every change to the set repaints at once
  EXPECT_FALSE(Shown(view->emptyAll()));
  Game::Event::ViewClassChangeEvent coin;
  coin.viewClass = static_cast<int>(Game::Enum::PetViewClass::Coin);
  // Posted directly, so the filter is tested without opening the class dialog that normally sends
  // this event.
  Game::Framework::EventManager::instance()->Post(coin);
  Step();
  EXPECT_EQ(view->viewClass(), coin.viewClass);
  EXPECT_TRUE(Shown(view->empty())) << "pets owned, none in the class";
  EXPECT_FALSE(Shown(view->emptyAll()));
  EXPECT_EQ(view->textClass()->text(), "Coin bonus");
  // The first number counts the pets in the chosen class and the second all owned: one diamond pet
  // and no coin pet give 0/1. Back on class 0 the same pet gives 1/1.
  EXPECT_EQ(view->textCount()->text(), "0/1");

  ui->Hide("PetView");
  ui->Show("PetView");
  Step();
  EXPECT_EQ(view->viewClass(), 0);
  EXPECT_EQ(view->textCount()->text(), "1/1");
  EXPECT_TRUE(Game::GuideSystem::instance()->IsGuided(Game::Enum::GuideId::Pet));
}

TEST_F(PetList, TheClassDialogMarksTheCurrentClassAndPostsOnlyChanges) {
  // Class 0 is a real value that the test expects to be posted, so the start value has to be
  // something else.
  int posted = -1, posts = 0;
  Game::Framework::EventManager::instance()->Register<Game::Event::ViewClassChangeEvent>(
      eng::Action<const Game::Event::ViewClassChangeEvent&>([&](const Game::Event::ViewClassChangeEvent& e) {
        posted = e.viewClass;
        ++posts;
      }));
  auto bundle = std::make_shared<Game::Framework::Bundle>();
  // The bundle's number tells the dialog which class is current; the dialog marks the matching
  // entry when it opens.
  bundle->intValue = static_cast<int>(Game::Enum::PetViewClass::Coin);
  auto* dialog = Open<Game::PetClassView>("PetClassView", bundle);
  EXPECT_EQ(dialog->adapter().selectIndex(), 5) << "Coin is the sixth entry";
  const auto& cells = dialog->list().items();
  ASSERT_GE(cells.size(), 6u);
  EXPECT_TRUE(Shown(cells[5]->objSelect()));
  EXPECT_FALSE(Shown(cells[0]->objSelect()));
  dialog->adapter().OnItemToggle(*cells[5]);
  Step();
  EXPECT_EQ(posts, 0) << "the marked class posts nothing";
  dialog->adapter().OnItemToggle(*cells[0]);
  Step();
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(posted, 0);
  EXPECT_TRUE(Shown(cells[0]->objSelect()));
  EXPECT_FALSE(Shown(cells[5]->objSelect()));
  EXPECT_TRUE(ui->IsViewActive("PetClassView")) << "it stays open until closed";
}

TEST_F(PetList, ChoosingFillsTheSlotOfThePetsTypeWithFullEnergyOnly) {
  PetInfo* a = NewPet(kCoinPet);
  PetInfo* b = NewPet(kCoinPet2);
  PetInfo* tired = NewPet(kDiamondPet);
  // One point below full is the closest case that has to be refused.
  tired->energy -= 1;
  PetInfo* egg = NewEgg(500001);
  auto* view = Open<PetView>("PetView");
  view->OnFightClick();
  Step();
  EXPECT_FALSE(view->btnFight()->gameObject().activeSelf());
  auto* bar = ui->GetView<Game::PetChooseView>("PetChooseView");
  ASSERT_TRUE(ui->IsViewActive("PetChooseView"));
  // A reference into the pet data, so the checks below see what later taps write without fetching
  // the list again.
  auto& fight = Pets()->GetPetFightList();

  view->adapter().OnItemClick(*Cell(view, a->id));
  EXPECT_EQ(fight[0], a->id);
  // Pet b is of the same type as a and replaces it, which is why the count stays at 1 instead of
  // going to 2.
  view->adapter().OnItemClick(*Cell(view, b->id));
  EXPECT_EQ(fight[0], b->id) << "the new coin pet takes the coin slot";
  EXPECT_EQ(Pets()->GetFightCount(), 1);
  // The egg is passed over without a message; the single toast below belongs to the tired pet.
  view->adapter().OnItemClick(*Cell(view, egg->id));
  view->adapter().OnItemClick(*Cell(view, tired->id));
  Step();
  EXPECT_EQ(fight[1], 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Only a pet with full energy can join the line-up"});
  EXPECT_EQ(bar->textFightCount()->text(), "1/5") << "the bar repaints on the add event";
  EXPECT_EQ(bar->fightItems()[0]->petId(), b->id);
  EXPECT_EQ(Cell(view, b->id)->textState()->text(), "In line-up");
  EXPECT_TRUE(Shown(&Cell(view, tired->id)->textState()->transform())) << "a tired pet shows it recovers";

  bar->OnFightItemClick(0);
  Step();
  EXPECT_EQ(fight[0], 0);
  EXPECT_EQ(fightRemoves, 1);
  // A missing key would read as an empty string and pass the search below for the wrong reason, so
  // the stored list is first shown to exist. Together the two checks prove that the removal was
  // saved.
  EXPECT_NE(eng::PlayerPrefs::GetString("m_PetFightList"), "");
  EXPECT_EQ(eng::PlayerPrefs::GetString("m_PetFightList").find(std::to_string(b->id)), std::string::npos);
  // The second confirm comes ten frames into the closing, while the bar is still folding, and must
  // not start another one. The 60 frames after it let the fold finish.
  bar->OnFightConfirmClick();
  Step(10);
  bar->OnFightConfirmClick();
  Step(60);
  EXPECT_EQ(chooseEnds, 1) << "two confirms within the fold close the bar once";
  EXPECT_FALSE(ui->IsViewActive("PetChooseView"));
  EXPECT_TRUE(view->btnFight()->gameObject().activeSelf());
  EXPECT_FALSE(view->adapter().chooseEnabled());
}

TEST_F(PetList, TheLineUpViewShowsEachSlotAndLeadsEmptyOnesToThePetTab) {
  // Loaded but not shown, so the tap on an empty slot is what has to bring it up.
  ui->LoadView("HallMenuView");
  PetInfo* pet = NewPet(kDiamondPet);
  Pets()->GetPetFightList()[1] = pet->id;
  Pets()->GetPetFightList()[3] = 12345;  // names no pet
  auto* view = Open<Game::PetFightView>("PetFightView");
  ASSERT_EQ(view->items().size(), 5u);
  // The count goes by filled slots and includes the id that names no pet: slots 1 and 3 make 2.
  // The slots themselves look the pet up, so slot 3 is drawn as empty and its tap leads away like
  // that of an empty one.
  EXPECT_EQ(view->textCount()->text(), "Line-up: 2/5");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(view->items()[i]->normal()), i == 1) << "slot " << i;
  EXPECT_EQ(view->items()[1]->textEnergy()->text(), "Energy left: 3/3");
  view->OnItemClick(*view->items()[1]);
  view->OnItemClick(*view->items()[3]);
  Step();
  EXPECT_TRUE(ui->IsViewActive("HallMenuView"));
}

TEST_F(PetList, TheBookRewardIsTakenOnceAfterTheTopLevel) {
  const auto& row = Tables().PetConfig().Get(kCoinPet);
  // One level short of the top, so the page can be followed through all three of its states by
  // raising the level alone.
  PetInfo* pet = NewPet(kCoinPet, Pets()->GetMaxLevel() - 1, 59);
  // Starting from zero, the balances after the reward equal the counts in the row.
  SetRes(kCoin, 0);
  SetRes(kDiamond, 0);
  auto* book = Open<Game::PetBookView>("PetBookView");
  EXPECT_EQ(book->openIndex(), 0);
  book->OnClassicClick(2);
  // One list node is moved below whichever header is open: the three headers take places 0 to 2
  // and the list place 3. With the first section open again, it stands at 1.
  EXPECT_EQ(book->list().transform()->GetSiblingIndex(), 3) << "directly under the third header";
  ui->Hide("PetBookView");
  ui->Show("PetBookView");
  Step();
  EXPECT_EQ(book->openIndex(), 0);
  EXPECT_EQ(book->list().transform()->GetSiblingIndex(), 1);
  const auto& cells = book->list().items();
  ASSERT_GE(cells.size(), 2u);
  EXPECT_TRUE(Shown(cells[1]->unknown()));
  book->adapter().OnItemClick(*cells[1]);
  Step();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not owned yet"});

  auto bundle = std::make_shared<Game::Framework::Bundle>();
  // The row is a reference into the table, so the address handed over stays good while the page is
  // open.
  bundle->objectValue = &row;
  auto* page = Open<Game::PetBookDetailView>("PetBookDetailView", bundle);
  EXPECT_EQ(page->ctrlState()->index, Game::PetBookDetailView::UnDone);
  page->OnItemClick();
  Step();
  EXPECT_EQ(Toasts().back(), "Not completed yet");
  pet->level = Pets()->GetMaxLevel();
  // The level was written straight into the record, which announces nothing, so the page has to be
  // told to read it again.
  page->UpdateData();
  EXPECT_EQ(page->ctrlState()->index, Game::PetBookDetailView::Done);
  page->OnItemClick();
  Step();
  EXPECT_EQ(page->ctrlState()->index, Game::PetBookDetailView::Received);
  EXPECT_TRUE(ui->IsViewActive("RewardView"));
  EXPECT_EQ(Res(kCoin), row.RewardCounts()[0]);
  EXPECT_EQ(Res(kDiamond), row.RewardCounts()[1]);
  page->OnItemClick();
  EXPECT_EQ(Res(kCoin), row.RewardCounts()[0]) << "taken once";
}

// Pet names come from the language files like every other table text, and follow a switch.
TEST_F(PetList, TheDetailAndBookPagesNameThePetInTheShownLanguage) {
  const auto& row = Tables().PetConfig().Get(kCoinPet);
  PetInfo* pet = NewPet(kCoinPet);
  auto* detail = OpenFor<Game::PetDetailView>("PetDetailView", *pet);
  auto bundle = std::make_shared<Game::Framework::Bundle>();
  bundle->objectValue = &row;
  auto* book = Open<Game::PetBookDetailView>("PetBookDetailView", bundle);
  EXPECT_EQ(detail->textName()->text(), "Copper");
  EXPECT_EQ(book->textName()->text(), "Copper");
  // Both pages stay open during the switch, so their names have to be repainted and not just set
  // on opening.
  UseLanguage("zh");
  Step();
  EXPECT_EQ(detail->textName()->text(), "铜豆");
  EXPECT_EQ(book->textName()->text(), "铜豆");
}

TEST_F(PetList, BrokenPetRowsAreRefusedBeforeAnythingChanges) {
  cfgtest::ConfigContent content;
  auto rows = nlohmann::json::parse(content["petconfig"]);
  // Two rows are broken in different ways: one has a single count for two reward items, the other
  // a type beyond the five line-up slots.
  for (auto& row : rows) {
    if (row["id"] == kCoinPet) row["rewardCounts"] = nlohmann::json::array({2000});
    if (row["id"] == kDiamondPet) row["type"] = 7;
  }
  content["petconfig"] = rows.dump();
  Game::Framework::ConfigDataManager::Reset();
  Game::Framework::ConfigDataManager::SetTextProvider(content.Provider());
  ResetData();
  // Set up before the pages act on the broken rows, so that the messages they log are caught.
  fwtest::LogCapture log;
  // At the top level the reward is due, so nothing but the broken row can hold it back.
  PetInfo* coin = NewPet(kCoinPet, Pets()->GetMaxLevel(), 60);
  PetInfo* odd = NewPet(kDiamondPet);
  SetRes(kCoin, 0);

  auto bundle = std::make_shared<Game::Framework::Bundle>();
  bundle->objectValue = &Tables().PetConfig().Get(kCoinPet);
  auto* page = Open<Game::PetBookDetailView>("PetBookDetailView", bundle);
  page->OnItemClick();
  Step();
  // The row has to be checked before the reward is marked as received; the other way round the
  // player would lose it for good.
  EXPECT_FALSE(Pets()->HasReceivedBookReward(kCoinPet)) << "no record for a reward it could not give";
  EXPECT_EQ(Res(kCoin), 0);
  EXPECT_FALSE(ui->IsViewActive("RewardView"));
  EXPECT_TRUE(log.Contains("names 2 reward items but 1 counts"));

  auto* view = Open<PetView>("PetView");
  view->OnFightClick();
  Step();
  // The pet was just made and not tired by the test, so its type is the reason it is turned away.
  // Type 7 has no slot in a line-up of five, and writing one would go past the end.
  view->adapter().OnItemClick(*Cell(view, odd->id));
  EXPECT_EQ(Pets()->GetFightCount(), 0);
  EXPECT_TRUE(log.Contains("outside 1 to 5"));
  (void)coin;
}

}  // namespace
