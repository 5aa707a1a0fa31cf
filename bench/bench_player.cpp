// Saving the 280 level records after a win, with the frame-end commit of the store, and
// the JSON text alone. Goal: under 1 ms a save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "data/config/ConfigDataManager.h"
#include "data/player/LevelData.h"
#include "data/player/StoredList.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

class TempStore {
 public:
  TempStore()
      : m_folder(std::filesystem::temp_directory_path() / ("bubbles_bench_player_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(m_folder);
    eng::PlayerPrefs::Open(m_folder.string());
    // Clears whatever an earlier process with the same id may have left in the folder.
    eng::PlayerPrefs::DeleteAll();
  }
  ~TempStore() {
    eng::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
  }

 private:
  std::filesystem::path m_folder;
};

void BM_SaveLevelRecordsWithFrameCommit(benchmark::State& state) {
  // An empty sink drops the log lines, so that printing them does not count in the time of a save.
  eng::Log::SetSink([](eng::LogLevel, const std::string&) {});
  eng::App app;
  // Declared after the app and so destroyed before it: the store closes while the app still
  // exists.
  TempStore store;
  // Drops records held from before, so the new instance starts from the store just opened and
  // emptied.
  Game::LevelData::ResetInstance();
  Game::LevelData* levels = Game::LevelData::instance();
  // Fills in all the records, so each save writes the text of a player who has passed the levels.
  for (auto& info : levels->levelData) {
    info.isPass = true;
    info.score = 123456;
    info.starCount = 3;
  }
  int level = 1;
  for (auto _ : state) {
    Game::LevelInfo& won = levels->GetLevelInfo(level);
    // The score grows on each pass, so the saved text differs from the one before.
    won.score += 1;
    won.gift = 400003;
    levels->Save();
    app.Step();
    // Walks the levels 1 to 280 and wraps: 279 gives 280, and 280 % 280 + 1 gives 1.
    level = level % 280 + 1;
  }
  Game::LevelData::ResetInstance();
}
BENCHMARK(BM_SaveLevelRecordsWithFrameCommit)->Unit(benchmark::kMicrosecond);

void BM_LevelRecordsToJson(benchmark::State& state) {
  std::vector<Game::LevelInfo> records(280);
  // The values are positional, so they depend on the order of the fields in LevelInfo.
  for (int i = 0; i < 280; ++i) records[i] = {true, i + 1, 100000 + i, 3, 400001, false};
  for (auto _ : state) {
    std::string text = nlohmann::ordered_json(records).dump();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_LevelRecordsToJson)->Unit(benchmark::kMicrosecond);

}  // namespace
