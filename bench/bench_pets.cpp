// One tick of the pets' energy timer over a collection of 100 pets: the usual tick, where
// no period has ended (a scan), and one where every pet gains a point (a scan and a save).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/PetData.h"
#include "data/system/PetSystem.h"
#include "engine/core/App.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/Engine.h"

namespace {

namespace fs = std::filesystem;

// Builds the process-wide state a pet tick needs (store, clock, config tables, player data) and
// takes it down again. All of it is global, so two of these must not exist at once.
class PetWorld {
 public:
  PetWorld() {
    m_folder = fs::temp_directory_path() / ("bubbles_bench_pets_" + std::to_string(::getpid()));
    eng::PlayerPrefs::Open(m_folder.string());
    eng::PlayerPrefs::DeleteAll();
    // The clock reads the public field now, so time stands still unless a caller changes that
    // field. The lambda holds this, so the destructor has to unset the clock before the object is
    // gone.
    eng::DateTime::SetClock([this] { return now; });
    // Turns a table address into a JSON file under the assets folder, and yields nullopt if it
    // cannot be opened. It has to be in place before the tables are first read below.
    Game::Framework::ConfigDataManager::SetTextProvider([](const std::string& address) -> std::optional<std::string> {
      std::ifstream in(fs::path(BUBBLES_SOURCE_DIR) / "assets" / (address + ".json"), std::ios::binary);
      if (!in) return std::nullopt;
      std::ostringstream ss;
      ss << in.rdbuf();
      return ss.str();
    });
    m_app = std::make_unique<eng::App>();
    eng::GameObject* engineObject = eng::GameObject::Create("Engine");
    Game::Framework::AddIdleEngine(engineObject);
    const auto& species = Game::Framework::ConfigDataManager::Instance().tables->PetConfig().DataList();
    // The remainder repeats the species until there are 100 pets, so the config must hold at least
    // one species.
    for (int i = 0; i < 100; ++i)
      Game::PetData::instance()->AddPet(species[static_cast<size_t>(i) % species.size()]->Id());
    Game::PetData::instance()->AddEge(500001, 5);
  }
  ~PetWorld() {
    // The player data goes first, while the app and the store still exist, and the folder goes
    // last, once the store is closed. The error_code form keeps a failed removal from throwing out
    // of the destructor.
    Game::PetData::ResetInstance();
    m_app.reset();
    eng::PlayerPrefs::Close();
    eng::DateTime::SetClock(nullptr);
    Game::Framework::ConfigDataManager::Reset();
    std::error_code ec;
    fs::remove_all(m_folder, ec);
  }
  // Every pet one point short of its cap, its period just over.
  void Drain() {
    for (const auto& pet : Game::PetData::instance()->m_PetList) {
      if (pet->IsEge()) continue;
      pet->energy = 0;
      // Sets the start exactly one period before the fixed clock, so the elapsed time equals one
      // whole period at the next tick.
      pet->energyTime = now.Ticks() - Game::PetSystem::kEnergyPeriodTicks;
    }
  }

  eng::DateTime now{2026, 3, 10, 9, 0, 0};

 private:
  fs::path m_folder;
  std::unique_ptr<eng::App> m_app;
};

void BM_EnergyTickNothingDue(benchmark::State& state) {
  PetWorld world;
  Game::PetSystem* system = Game::PetSystem::instance();
  system->EnergyTick();  // every new pet starts its period now
  // The clock does not move between calls, so no period can run out and each pass stays a plain
  // scan.
  for (auto _ : state) benchmark::DoNotOptimize(system->EnergyTick());
}
BENCHMARK(BM_EnergyTickNothingDue)->Unit(benchmark::kMicrosecond);

void BM_EnergyTickEveryPetGains(benchmark::State& state) {
  PetWorld world;
  Game::PetSystem* system = Game::PetSystem::instance();
  for (auto _ : state) {
    state.PauseTiming();
    // The tick before has used up the period and the clock stands still, so without a new Drain
    // later passes would find nothing due. It runs with the timer paused.
    world.Drain();
    state.ResumeTiming();
    benchmark::DoNotOptimize(system->EnergyTick());
  }
}
BENCHMARK(BM_EnergyTickEveryPetGains)->Unit(benchmark::kMicrosecond);

}  // namespace
