/*
 * Sets up the pet screens for tests and gives them shortcuts into the game's data. SetUp installs
 * the advert, subscribes the counters and loads the views; a test then makes a pet, opens a view
 * with it through a bundle, acts, steps frames and reads the data, the counters or the toasts. The
 * data singletons are shared with the views, so the helpers change the same state that the screens
 * work on.
 */
#pragma once
// The pet screens on their real templates over a fresh game: a fake rewarded advert, the
// typed pet events counted, and helpers that open a view with a pet.
#include <string>
#include <vector>

#include "data/player/GoodsData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/support/FeatureTest.h"
#include "engine/ui/Button.h"
#include "framework/event/EventManager.h"
#include "framework/event/FightItemRemoveEvent.h"
#include "framework/event/PetChooseEndEvent.h"
#include "framework/event/PetInfoChangeEvent.h"
#include "screens/pet/PetBundle.h"
#include "screens/support/ScreensTest.h"

namespace pettest {

class PetScreens : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // The provider hands out the address of this fixture's member, so TearDown has to clear it
    // before the fixture is destroyed.
    Game::RewardedAds::SetProvider([this](const std::string&) { return &ad; });
    Listen();
    // Loaded up front, so the views one opens from another show at once.
    for (const char* name : {"PetView", "PetClassView", "PetDetailView", "PetEnergyView", "PetEnergyDesView",
                             "PetBornView", "PetBornResultView", "PetChooseView", "PetFightView", "PetBookView",
                             "PetBookDetailView", "RewardView", "InfoView"})
      ui->LoadView(name);
  }
  void TearDown() override {
    Game::RewardedAds::SetProvider(nullptr);
    ScreensTest::TearDown();
  }
  void Listen() {
    auto* bus = Game::Framework::EventManager::instance();
    bus->Register<Game::Event::PetInfoChangeEvent>(eng::Action<const Game::Event::PetInfoChangeEvent&>(
        [this](const Game::Event::PetInfoChangeEvent&) { ++petChanges; }));
    bus->Register<Game::Event::PetChooseEndEvent>(eng::Action<const Game::Event::PetChooseEndEvent&>(
        [this](const Game::Event::PetChooseEndEvent&) { ++chooseEnds; }));
    bus->Register<Game::Event::FightItemRemoveEvent>(eng::Action<const Game::Event::FightItemRemoveEvent&>(
        [this](const Game::Event::FightItemRemoveEvent&) { ++fightRemoves; }));
  }

  template <class T>
  T* Open(const std::string& name, Game::Framework::BundlePtr bundle = nullptr) {
    // Loaded first to get the typed pointer; the step after Show gives the view a frame before the
    // test touches it.
    T* view = Load<T>(name);
    ui->Show(name, std::move(bundle));
    Step();
    return view;
  }
  template <class T>
  T* OpenFor(const std::string& name, const Game::PetInfo& pet) {
    return Open<T>(name, Game::PetBundle::Of(pet));
  }

  static Game::PetData* Pets() { return Game::PetData::instance(); }
  static Game::PetInfo* NewEgg(int item) {
    Pets()->AddEge(item, 1);
    // Relies on the new egg being appended at the end of the list.
    return Pets()->m_PetList.back().get();
  }
  // The step must have a table row: quality and energy are copied from it, so the pet starts in
  // line with its step and with that step's full energy.
  static Game::PetInfo* NewPet(int species, int level = 1, int step = 1) {
    Game::PetInfo* pet = Pets()->AddPet(species);
    pet->level = level;
    const auto& row = Tables().PetQualityLevelConfig().Get(step);
    pet->qualityLevel = step;
    pet->quality = row.Quality();
    pet->energy = row.Energy();
    return pet;
  }
  static int Res(int id) { return Game::UserData::instance()->GetRes(id); }
  static void SetRes(int id, int value) {
    auto* user = Game::UserData::instance();
    // Reaches the value by its difference: from 50 to 20 it subtracts 30, and an equal value makes
    // no call.
    int have = user->GetRes(id);
    if (value > have) user->addRes(id, value - have, false, {});
    if (value < have) user->subRes(id, have - value, false, {});
  }
  static int Pieces(int species) {
    Game::GoodsItemInfo* goods = Game::GoodsData::instance()->getGoods(species);
    return goods ? goods->count : 0;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (const auto& l : events.lines)
      if (l.rfind("toast ", 0) == 0) out.push_back(l.substr(6));
    return out;
  }
  static void Click(eng::Transform* root, const char* path) {
    root->Find(path)->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  }

  datatest::FakeRewardedAd ad;
  int petChanges = 0;
  int chooseEnds = 0;
  int fightRemoves = 0;
};

}  // namespace pettest
