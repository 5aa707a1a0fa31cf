// A hatch and an awakening survive the process dying at any frame: a child plays the tap
// and the frames after it and is killed at a random frame; the store it leaves must hold
// the egg or its result, and spent pieces stay spent. And a hatch into a piece, whose
// result plays while the pet list repaints on energy ticks, reads no removed pet.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "data/system/PetSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "screens/pet/PetBornView.h"
#include "screens/pet/PetDetailView.h"
#include "screens/pet/PetScreensFixture.h"
#include "screens/pet/PetView.h"
#include "support/TempDir.h"

namespace {

using Game::PetInfo;
constexpr int kCoin = 100000;
constexpr int kCoinEgg = 500001, kCoinPet = 300101;
constexpr int kTapFrame = 5;
constexpr int kFramesAfterTap = 150;  // past the result's end

class PetDurability : public pettest::PetScreens {
 protected:
  // Runs play(frame) in a child on its own store, one call per frame from 0, and kills it
  // once it reported killAt frames; then opens that store here, data made anew.
  template <class Play>
  void RunAndKill(const test::TempDir& dir, int killAt, Play play) {
    eng::PlayerPrefs::Save();
    eng::PlayerPrefs::Close();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      eng::PlayerPrefs::Open(dir.str());
      ResetData();
      for (int frame = 0; frame < 5000; ++frame) {
        play(frame);
        Step();
        if (write(fds[1], &frame, sizeof frame) != sizeof frame) _exit(1);
      }
      _exit(0);
    }
    close(fds[1]);
    int reported = -1;
    while (reported < killAt && read(fds[0], &reported, sizeof reported) == sizeof reported) {}
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ran to its end";
    eng::PlayerPrefs::Open(dir.str());
    ResetData();
  }
};

TEST_F(PetDurability, AKilledHatchKeepsTheEggOrItsResultNeverBothOrNeither) {
  std::mt19937 random(30);
  std::uniform_int_distribution<int> frame(kTapFrame - 2, kTapFrame + kFramesAfterTap);
  int eggsKept = 0, resultsKept = 0;
  for (int trial = 0; trial < 10; ++trial) {
    bool intoPiece = trial % 2 == 0;
    // Before the tap, at the tap's own frame, then anywhere up to the result's end.
    int killAt = trial < 2 ? kTapFrame - 2 : trial < 4 ? kTapFrame : frame(random);
    SCOPED_TRACE(testing::Message() << (intoPiece ? "piece" : "pet") << ", killed after frame " << killAt);
    test::TempDir dir;
    int eggId = 0;
    RunAndKill(dir, killAt, [&](int f) {
      if (f == 0) {
        if (intoPiece) NewPet(kCoinPet);
        PetInfo* egg = NewEgg(kCoinEgg);
        egg->createTime -= Minutes(20);
        Pets()->Save();
        SetRes(kCoin, 1000);
      }
      if (f == kTapFrame) {
        auto* view = OpenFor<Game::PetBornView>("PetBornView", *Pets()->m_PetList.back());
        view->OnBornClick();
      }
    });
    // The egg is the last record made; the child and this side count ids alike.
    eggId = Pets()->m_PetIdAtom.value();
    const PetInfo* egg = Pets()->GetPetById(eggId);
    bool eggStored = egg && egg->IsEge();
    bool petStored = egg && !egg->IsEge();
    bool pieceStored = Pieces(kCoinPet) == 1;
    int results = static_cast<int>(petStored) + static_cast<int>(pieceStored);
    EXPECT_EQ(static_cast<int>(eggStored) + results, 1)
        << "egg " << eggStored << " pet " << petStored << " piece " << pieceStored;
    EXPECT_EQ(Res(kCoin), eggStored ? 1000 : 800) << "the coins go with the result";
    EXPECT_EQ(Game::UserData::instance()->petBornCount.value(), eggStored ? 0 : 1);
    if (results == 1) {
      EXPECT_EQ(pieceStored, intoPiece);
    }
    eggsKept += eggStored;
    resultsKept += results;
  }
  EXPECT_GT(eggsKept, 0);
  EXPECT_GT(resultsKept, 0);
}

TEST_F(PetDurability, AKilledAwakeningKeepsItsPiecesSpent) {
  const auto& step = Tables().PetQualityLevelConfig().Get(1);
  std::mt19937 random(31);
  std::uniform_int_distribution<int> frame(kTapFrame - 2, kTapFrame + 60);
  int kept = 0, spent = 0;
  for (int trial = 0; trial < 8; ++trial) {
    int killAt = trial < 2 ? kTapFrame - 2 : trial < 4 ? kTapFrame : frame(random);
    SCOPED_TRACE(testing::Message() << "killed after frame " << killAt);
    test::TempDir dir;
    RunAndKill(dir, killAt, [&](int f) {
      if (f == 0) {
        NewPet(kCoinPet, step.NeedLevel(), 1);
        Pets()->Save();
        Game::GoodsData::instance()->setGoods(kCoinPet, step.Piece());
        Game::GoodsData::instance()->save();
        SetRes(kCoin, step.Coin());
      }
      if (f == kTapFrame) OpenFor<Game::PetDetailView>("PetDetailView", *Pets()->m_PetList.back())->OnAwakeClick();
    });
    const PetInfo* pet = Pets()->GetPet(kCoinPet);
    ASSERT_NE(pet, nullptr);
    bool awakened = pet->qualityLevel == 2;
    EXPECT_TRUE(awakened || pet->qualityLevel == 1);
    EXPECT_EQ(Pieces(kCoinPet), awakened ? 0 : step.Piece()) << "pieces spent exactly when the pet awakened";
    EXPECT_EQ(Res(kCoin), awakened ? 0 : step.Coin());
    (awakened ? spent : kept) += 1;
  }
  EXPECT_GT(kept, 0);
  EXPECT_GT(spent, 0);
}

// Under the address sanitizer a read of the removed egg fails the run.
TEST_F(PetDurability, EnergyTicksDuringAPieceResultReadNoRemovedPet) {
  PetInfo* owned = NewPet(kCoinPet);
  NewPet(300201)->energy = 0;
  PetInfo* egg = NewEgg(kCoinEgg);
  int eggId = egg->id;
  egg->createTime -= Minutes(20);
  SetRes(kCoin, 1000);
  auto* list = Open<Game::PetView>("PetView");
  OpenFor<Game::PetBornView>("PetBornView", *egg)->OnBornClick();
  ASSERT_EQ(Pets()->GetPetById(eggId), nullptr);
  ASSERT_TRUE(ui->IsViewActive("PetBornResultView"));
  Game::PetSystem* system = Game::PetSystem::instance();
  system->StartEnergyUpdate();
  for (int i = 0; i < 12; ++i) {
    for (const auto& p : Pets()->m_PetList) p->energyTime -= Game::PetSystem::kEnergyPeriodTicks;
    system->EnergyTick();
    system->OnPetEnergyChange.Invoke(*owned);
    Step(10);
  }
  system->StopEnergyUpdate();
  EXPECT_EQ(list->adapter().data().size(), 2u);
  for (const auto& cell : list->list().items())
    if (cell->sceneObject()->activeSelf()) {
      EXPECT_NE(cell->petId(), eggId);
    }
  EXPECT_EQ(petChanges, 1);
}

}  // namespace
