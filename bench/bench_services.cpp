// Figures for the service half of the platform layer: stored preferences, asynchronous
// asset loads and a large download that must not stall frames.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/WebClient.h"

namespace fs = std::filesystem;

namespace {

// The random suffix keeps runs from meeting each other's files. The caller removes the folder.
fs::path FreshDir(const char* what) {
  std::random_device rd;
  fs::path p = fs::temp_directory_path() / (std::string("bubbles-bench-") + what + std::to_string(rd()));
  fs::create_directories(p);
  return p;
}

// 100,000 sets in 100 frames of 1,000, each frame committed at its end.
void BM_PrefsSetsWithFrameCommits(benchmark::State& state) {
  fs::path dir = FreshDir("prefs");
  eng::PlayerPrefs::Open(dir.string());
  // The keys are built ahead, so the timed loop does not pay for making the strings.
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back("key" + std::to_string(i));
  {
    // This scope ends the app before the store is closed and its folder removed.
    eng::App app;
    int value = 0;
    for (auto _ : state) {
      for (int frame = 0; frame < 100; ++frame) {
        // The value rises with each set, so no set merely repeats what its key already holds.
        for (const auto& k : keys) eng::PlayerPrefs::SetInt(k, ++value);
        app.Step();
      }
    }
  }
  eng::PlayerPrefs::Close();
  fs::remove_all(dir);
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_PrefsSetsWithFrameCommits)->Unit(benchmark::kMillisecond);

// One batch load of the 280 level layouts, stepped frame by frame until it is done.
void BM_AsyncLoadOf280XmlFiles(benchmark::State& state) {
  fs::path root = FreshDir("assets");
  std::vector<std::string> addresses;
  for (int n = 1; n <= 280; ++n) {
    fs::create_directories(root / "LevelData");
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // load. The 1,500 spaces bring it to about 1.5 KB.
    std::ofstream(root / "LevelData" / ("guanqiaTable_" + std::to_string(n) + ".xml"))
        << "<level n=\"" << n << "\">" << std::string(1500, ' ') << "</level>";
    // The address leaves out the .xml ending that the file has.
    addresses.push_back("LevelData/guanqiaTable_" + std::to_string(n));
  }
  // The root is global, so it is removed again below, before its folder is deleted.
  eng::AssetPaths::AddRootFront(root.string());
  {
    eng::App app;
    for (auto _ : state) {
      auto r = eng::AssetCatalogue::LoadAssetsAsync<std::string>(addresses);
      int frames = 0;
      while (!r->IsDone()) {
        app.Step();
        ++frames;
      }
      state.counters["frames"] = frames;
      // Drops the loaded texts so that the next pass loads them anew. This runs inside the timed
      // loop and counts in the figure.
      eng::AssetCatalogue::UnloadAll();
    }
  }
  eng::AssetPaths::RemoveRoot(root.string());
  fs::remove_all(root);
}
BENCHMARK(BM_AsyncLoadOf280XmlFiles)->Unit(benchmark::kMillisecond);

// A 50 MB download from a loopback server while frames run; reports the longest frame.
void BM_LoopbackDownload50MbFrameTimes(benchmark::State& state) {
  // The handler refers to this string from the server's thread, so it has to outlive that thread,
  // which is joined before the function ends.
  const std::string payload(50 * 1024 * 1024, 'x');
  httplib::Server server;
  server.Get("/big", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content_provider(payload.size(), "application/octet-stream",
                             [&](size_t offset, size_t length, httplib::DataSink& sink) {
                               // Sends at most 65,536 bytes a call, and the server calls again
                               // with the next offset until all is sent: 52,428,800 bytes take 800
                               // full pieces.
                               sink.write(payload.data() + offset, std::min<size_t>(length, 1 << 16));
                               return true;
                             });
  });
  // Binding first gives the free port's number before the server thread starts, so the address can
  // be built without waiting for it.
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  fs::path dir = FreshDir("download");
  double worst = 0;
  {
    eng::App app;
    for (auto _ : state) {
      auto r = eng::WebClient::Instance().Download("http://127.0.0.1:" + std::to_string(port) + "/big",
                                                   (dir / "big.bin").string());
      while (!r->IsDone()) {
        auto start = std::chrono::steady_clock::now();
        app.Step();
        // Keeps the longest single step over all downloads of the run. The clock is read before
        // the sleep, so the pause is not part of a frame.
        worst = std::max(worst,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Gives the server and the download time to run, instead of spinning through empty frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      if (!r->fileWritten()) state.SkipWithError(r->error().c_str());
    }
  }
  state.counters["worst_frame_ms"] = worst;
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(payload.size()));
  // Makes listen_after_bind return; without it the join would wait for ever.
  server.stop();
  serving.join();
  fs::remove_all(dir);
}
// Fixes the run at two downloads instead of letting the library choose the count.
BENCHMARK(BM_LoopbackDownload50MbFrameTimes)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
