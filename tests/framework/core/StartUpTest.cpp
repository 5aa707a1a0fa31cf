#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/Engine.h"
#include "framework/core/InterpreterManager.h"
#include "framework/core/UpdateManager.h"
#include "framework/module/GameManager.h"
#include "framework/support/FrameworkTest.h"
#include "TestPaths.h"
#include "support/TempDir.h"

using namespace Game::Framework;

namespace {

// An engine object as scene "Main" has it, starting the game when it wakes.
struct StartUpTest : ::testing::Test {
  std::unique_ptr<eng::App> app = std::make_unique<eng::App>();
  fwtest::LogCapture log;
  // These tests read the start-up's log, which only a developer's run keeps.
  StartUpTest() { eng::LaunchOptions::current().debug = true; }
  ~StartUpTest() override {
    app.reset();
    eng::LaunchOptions::current().debug = false;
    eng::Log::SetEnabled(true);
  }
  Engine* MakeEngine() { return eng::GameObject::Create("Engine")->AddComponent<Engine>(); }
  // Asset files are read on a worker in real time: step frames until done or time is up.
  template <class F>
  void StepUntil(F done, double seconds = 20) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      app->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
};

// Records the frame in which the settings first show and the frame in which the entry ran.
class FrameWatch : public eng::Component {
  ENG_COMPONENT(FrameWatch)
 public:
  int64_t settingsFrame = -1, entryFrame = -1;

 protected:
  void LateUpdate() override {
    if (settingsFrame < 0 && Engine::appSettings()) settingsFrame = eng::Time::frameCount();
    if (entryFrame < 0 && GameManager::HasInstance()) entryFrame = eng::Time::frameCount();
  }
};

TEST_F(StartUpTest, CompiledEntryRunsInTheFrameTheSettingsArrive) {
  eng::LaunchOptions::current().assemblyMode = 0;
  auto* watch = eng::GameObject::Create("watch")->AddComponent<FrameWatch>();
  MakeEngine();
  EXPECT_EQ(Engine::appSettings(), nullptr) << "the settings load asynchronously";
  StepUntil([&] { return watch->entryFrame >= 0; });
  eng::LaunchOptions::current().assemblyMode = -1;
  ASSERT_GT(watch->settingsFrame, 0);
  EXPECT_EQ(watch->entryFrame, watch->settingsFrame);
  EXPECT_TRUE(log.Contains("GameManager Start."));
}

// The packaged settings make a player's game: no log and no debug tools unless the
// command line asks for them (--debug).
TEST_F(StartUpTest, OnlyTheDebugOptionTurnsOnTheDevelopersTools) {
  eng::LaunchOptions::current().assemblyMode = 0;
  for (bool debug : {false, true}) {
    app.reset();  // a fresh start-up, as a new run of the game
    app = std::make_unique<eng::App>();
    eng::LaunchOptions::current().debug = debug;
    eng::Log::SetEnabled(true);
    MakeEngine();
    StepUntil([&] { return GameManager::HasInstance(); });
    ASSERT_NE(Engine::appSettings(), nullptr);
    EXPECT_EQ(Engine::appSettings()->isDebug, debug) << "--debug " << debug;
    EXPECT_EQ(eng::Log::enabled(), debug) << "--debug " << debug;
  }
  eng::LaunchOptions::current().assemblyMode = -1;
}

TEST_F(StartUpTest, AMissingEntryTypeNamesTheType) {
  try {
    Engine::StartGameEngine("Game.NoSuchEntry", "Start");
    FAIL() << "expected an exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "type: Game.NoSuchEntry can not found");
  }
}

TEST_F(StartUpTest, TamperedGameBytesAreRefusedBeforeAnyOfTheirCodeRuns) {
  // A content root in front of the packaged assets holds a tampered copy of the bytes.
  namespace fs = std::filesystem;
  test::TempDir temp;
  const fs::path& root = temp.path();
  fs::create_directories(root / "Dll");
  auto bytes = eng::AssetPaths::ReadFile(std::string(BUBBLES_GEN_ASSETS_DIR) + "/Dll/Game.bytes");
  ASSERT_TRUE(bytes);
  (*bytes)[bytes->size() - 100] ^= 0x5A;
  std::ofstream(root / "Dll" / "Game.bytes", std::ios::binary) << *bytes;
  eng::AssetPaths::AddRootFront(root.string());
  eng::LaunchOptions::current().assemblyMode = 1;
  MakeEngine();
  StepUntil([&] { return app->quitRequested(); });
  eng::LaunchOptions::current().assemblyMode = -1;
  eng::AssetPaths::RemoveRoot(root.string());
  EXPECT_TRUE(app->quitRequested());
  EXPECT_EQ(app->exitCode(), 1);
  EXPECT_TRUE(log.Contains("Dll/Game.bytes was refused: the game assembly's signature does not match"));
  EXPECT_EQ(InterpreterManager::instance()->appDomain(), nullptr);
  EXPECT_FALSE(GameManager::HasInstance());
}

TEST_F(StartUpTest, TeardownGoesYoungestFirstWithTheEngineLastAndMakesNothingNew) {
  Engine* engine = AddIdleEngine(eng::GameObject::Create("Engine"));
  UpdateManager::instance();
  GameManager::instance();
  eng::GameObject* engineObject = &engine->gameObject();
  eng::Destroy(engineObject);
  app->Step();
  std::vector<std::string> order;
  for (auto& l : log.lines)
    if (l.second == "GameManager Destroy." || l.second == "Engine Destroy.") order.push_back(l.second);
  EXPECT_EQ(order, (std::vector<std::string>{"GameManager Destroy.", "Engine Destroy."}));
  EXPECT_FALSE(UpdateManager::HasInstance());
}

}  // namespace
