// Building all configuration tables: from the committed content, and from a
// content set ten times as large written by the table generator.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "data/config/ConfigTextLoader.h"
#include "data/config/Tables.h"

namespace {

namespace fs = std::filesystem;

// Loads the table files into memory, keyed by the address the loader asks for, and then times only
// the construction of cfg::Tables from that map. Both benchmarks share BuildFrom and differ just
// in the directory they read. Their file maps are function-local statics, so disk reading and
// content generation happen once per process and stay outside the timed loop.
std::map<std::string, std::string> ReadContent(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const char* file : cfg::Tables::FILE_NAMES) {
    std::ifstream in(root / "ConfigData" / (std::string(file) + ".json"), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    files[cfg::ConfigTextLoader::AddressOf(file)] = ss.str();
  }
  return files;
}

void BuildFrom(benchmark::State& state, const std::map<std::string, std::string>& files) {
  // The lambda holds the map by reference, so the map must outlive the loader. An unknown address
  // answers nullopt, which keeps it distinct from a file with empty text.
  auto loader = cfg::ConfigTextLoader::Make([&files](const std::string& address) -> std::optional<std::string> {
    auto it = files.find(address);
    if (it == files.end()) return std::nullopt;
    return it->second;
  });
  size_t bytes = 0;
  for (const auto& [address, text] : files) bytes += text.size();
  for (auto _ : state) {
    cfg::Tables tables(loader);
    benchmark::DoNotOptimize(&tables);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_BuildCommittedTables(benchmark::State& state) {
  static const auto files = ReadContent(fs::path(BUBBLES_SOURCE_DIR) / "assets");
  BuildFrom(state, files);
}
BENCHMARK(BM_BuildCommittedTables)->Unit(benchmark::kMillisecond);

void BM_BuildTenfoldTables(benchmark::State& state) {
  static const fs::path dir = fs::temp_directory_path() / "bubbles_bench_tables_x10";
  // The library may call this function several times while it settles the iteration count; the
  // static runs the generator on the first call only, and a failure is remembered too.
  static const bool written = [] {
    std::string command = "python3 \"" BUBBLES_SOURCE_DIR "/tools/tables/generate.py\" --scale 10 --no-texts --out \"" +
                          dir.string() + "\"";
    return std::system(command.c_str()) == 0;
  }();
  if (!written) {
    state.SkipWithError("the table generator could not write the tenfold content");
    return;
  }
  // Has to stay below the check: a static is filled once, so reading before the generator
  // succeeded would keep the wrong content for good.
  static const auto files = ReadContent(dir);
  BuildFrom(state, files);
}
BENCHMARK(BM_BuildTenfoldTables)->Unit(benchmark::kMillisecond);

}  // namespace
