// Figures for the framework's content services: a whole content check on the loopback
// (local manifest, remote manifest download, signed catalogue check, up to date) and the
// load of a large language table.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/web/Digest.h"
#include "framework/core/Engine.h"
#include "framework/core/HotUpdateManager.h"
#include "framework/i18n/I18nLanguage.h"

namespace fs = std::filesystem;
using namespace Game::Framework;

namespace {

// Runs the update check against an HTTP server in the same process, and separately loads a
// generated language table. A second thread serves three prepared bodies, while the benchmark's
// thread steps the App until the listener has received an event. The catalogue index is signed
// with a new key whose public half is given to the manager before the first check. The asset root,
// data directory and log switch are process-wide settings, so they are put back at the end. The
// directories made here carry a random number to keep runs apart.
fs::path FreshDir(const char* what) {
  std::random_device rd;
  fs::path p = fs::temp_directory_path() / (std::string("bubbles-bench-") + what + std::to_string(rd()));
  fs::create_directories(p);
  return p;
}

// Owns an Ed25519 key pair from construction to destruction. Pass it by reference: a copy would
// hold the same pointer and free it a second time.
struct Key {
  Key() {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &key);
    EVP_PKEY_CTX_free(ctx);
  }
  ~Key() { EVP_PKEY_free(key); }
  std::string PublicHex() const {
    unsigned char raw[32];
    // Goes in as the buffer's size and comes back as the bytes written; 32 raw bytes become 64 hex
    // digits.
    size_t len = sizeof raw;
    EVP_PKEY_get_raw_public_key(key, raw, &len);
    return eng::Digest::ToHex(std::string_view(reinterpret_cast<char*>(raw), len));
  }
  std::string SignHex(const std::string& m) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // No digest is named because Ed25519 does its own hashing, and so the message is signed in one
    // call. The 64-byte signature becomes 128 hex digits.
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
    unsigned char sig[64];
    size_t len = sizeof sig;
    EVP_DigestSign(ctx, sig, &len, reinterpret_cast<const unsigned char*>(m.data()), m.size());
    EVP_MD_CTX_free(ctx);
    return eng::Digest::ToHex(std::string_view(reinterpret_cast<char*>(sig), len));
  }
  EVP_PKEY* key = nullptr;
};

// Keeps just the latest event type as a number; -1 stands for no event yet, which is what the wait
// loop tests.
class Listener : public IAssetsManagerListener {
 public:
  void OnUpdateCallback(const AssetEventData& e) override { last = static_cast<int>(e.eventType); }
  int last = -1;
};

// One check: "version.manifest" from the server, then its catalogue index and signature.
void BM_ContentCheckRoundTrip(benchmark::State& state) {
  eng::Log::SetEnabled(false);
  fs::path packaged = FreshDir("packaged"), data = FreshDir("data");
  eng::LaunchOptions::current().dataDir = data.string();
  eng::AssetPaths::AddRootFront(packaged.string());
  Key key;
  HotUpdateManager::s_CataloguePublicKey = key.PublicHex();

  httplib::Server server;
  // The port must be known before the manifest is built, as the manifest contains the server's
  // address.
  int port = server.bind_to_any_port("127.0.0.1");
  std::string url = "http://127.0.0.1:" + std::to_string(port);
  // The same text is served and written to the packaged directory, so both sides say 1.0.0 and the
  // check should find nothing newer.
  std::string manifest = nlohmann::json{{"packageUrl", url}, {"version", "1.0.0"}}.dump();
  std::string index = nlohmann::json{{"files", nlohmann::json::array()}}.dump();
  // The signature covers these exact bytes, so the index must be served unchanged.
  std::string signature = key.SignHex(index);
  server.Get("/Linux/version.manifest",
             [&](const httplib::Request&, httplib::Response& r) { r.set_content(manifest, "text/plain"); });
  server.Get("/Linux/catalog.json",
             [&](const httplib::Request&, httplib::Response& r) { r.set_content(index, "text/plain"); });
  server.Get("/Linux/catalog.sig",
             [&](const httplib::Request&, httplib::Response& r) { r.set_content(signature, "text/plain"); });
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::ofstream(packaged / "version.manifest") << manifest;

  {
    // This scope ends the App and the listener before the server stops and the directories are
    // removed.
    eng::App app;
    AddIdleEngine(eng::GameObject::Create("Engine"));
    Listener listener;
    for (auto _ : state) {
      // Without this reset the wait below would end at once on the previous pass's event.
      listener.last = -1;
      eng::AssetCatalogue::UnloadAll();
      HotUpdateManager::instance()->SetListener(&listener);
      HotUpdateManager::instance()->CheckHotUpdate();
      while (listener.last < 0) {
        app.Step();
        std::this_thread::yield();
      }
      // Another outcome would mean a different path was timed, so the run is marked as an error.
      if (listener.last != static_cast<int>(AssetEvent::AlreadyUpToDate))
        state.SkipWithError("check did not end up to date");
    }
    HotUpdateManager::instance()->SetListener(nullptr);
  }
  // Stopping comes first because it makes the listening call return; joining before that would
  // wait forever.
  server.stop();
  thread.join();
  eng::AssetPaths::RemoveRoot(packaged.string());
  eng::LaunchOptions::current().dataDir.clear();
  fs::remove_all(packaged);
  fs::remove_all(data);
  eng::Log::SetEnabled(true);
}
BENCHMARK(BM_ContentCheckRoundTrip)->Unit(benchmark::kMillisecond);

// A 5,000-key table read into its lookup map.
void BM_LanguageTable5000Keys(benchmark::State& state) {
  nlohmann::json table = nlohmann::json::object();
  for (int i = 0; i < 5000; ++i)
    table["键" + std::to_string(i)] = "Text number " + std::to_string(i) + " for the player";
  auto text = std::make_shared<std::string>(table.dump());
  for (auto _ : state) {
    I18nLanguage language;
    language.m_textAsset = text;
    bool ok = language.Init();
    benchmark::DoNotOptimize(ok);
    // The 5,000 generated keys are all distinct, so any other size means that entries went
    // missing.
    if (language.size() != 5000) state.SkipWithError("keys lost");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text->size()));
}
BENCHMARK(BM_LanguageTable5000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
