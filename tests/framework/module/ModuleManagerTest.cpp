/*
 * Drives module switches with fake modules, loaders and a loading view that log their calls into
 * one list, so the order across all of them can be compared. The fixture registers A without a
 * loader, B with a three-frame loader, Broken whose loader throws, and a row whose factory yields
 * nothing. Loading spans several frames, so tests call LoadModule, step, and then look at the
 * manager, the call list and the log. Further tests cover the registry, weighted progress and
 * teardown steps that throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/module/ModuleConst.h"
#include "framework/module/ModuleLoader.h"
#include "framework/module/ModuleManager.h"
#include "framework/module/ModuleOpenData.h"
#include "framework/module/WeightLoader.h"
#include "framework/support/FrameworkTest.h"

using namespace Game::Framework;

namespace {

// Points at the fixture's list while a test runs. The fakes have no other way to reach it, and
// with null their calls are simply not recorded.
std::vector<std::string>* g_calls = nullptr;
void Call(const std::string& s) {
  if (g_calls) g_calls->push_back(s);
}

class FakeLoadingView : public ILoadingView {
 public:
  void Show() override { Call("view.Show"); }
  void Hide() override { Call("view.Hide"); }
  // Both values are already 1, so no transition time mixes into the frame counts.
  float GetViewShowProgress() override { return 1; }
  float GetViewHideProgress() override { return 1; }
  void OnProgress(float p) override { progress.push_back(p); }
  std::vector<float> progress;
};

// A loader of three parts that finish one a frame; progress is their plain mean.
class ThreePartLoader : public ModuleLoader {
 public:
  std::string name;
  bool fail = false;
  int parts = 0;
  eng::Routine Load() override {
    Call(name + ".Load");
    StartTickProgress([this] { return parts / 3.0f; });
    for (int i = 0; i < 3; ++i) {
      co_await eng::NextFrame{};
      ++parts;
      // Throws after the first part, so the exception leaves a coroutine that was already
      // suspended once, not the call that started it.
      if (fail) throw std::runtime_error("missing asset");
    }
    // The extra frame lets the tick report 3/3 before it is stopped; without it the last value
    // could stay at 2/3.
    co_await eng::NextFrame{};
    StopTickProgress();
  }
  void UnLoad() override { Call(name + ".UnLoad"); }
};

class RecordingModule : public BaseModule {
 public:
  explicit RecordingModule(std::string n, bool withLoader, bool failLoad = false) : m_name(std::move(n)) {
    if (withLoader) {
      m_loader = std::make_unique<ThreePartLoader>();
      m_loader->name = m_name + ".loader";
      m_loader->fail = failLoad;
    }
  }
  // Null for a module made without a loader, which the manager takes as nothing to wait for.
  ModuleLoader* GetLoader() override { return m_loader.get(); }
  void OnInit() override { Call(m_name + ".OnInit"); }
  void OnLoad(BundlePtr b) override { Call(m_name + ".OnLoad " + (b ? b->stringValue : "null")); }
  void OnUnload(BundlePtr b) override { Call(m_name + ".OnUnload " + (b ? "bundle" : "null")); }

 private:
  std::string m_name;
  std::unique_ptr<ThreePartLoader> m_loader;
};

class ModuleManagerTest : public fwtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    g_calls = &calls;
    // The loaders use this static pointer, so the view has to be in place before the first switch.
    ModuleLoader::SetLoadingView(&view);
    manager = ModuleManager::instance();
    Add("A", false, false);
    Add("B", true, false);
    Add("Broken", true, true);
    // The row is found but its factory returns null, which is a different refusal from a name with
    // no row.
    manager->configManager().AddModule(
        std::make_shared<ModuleInfo>(ModuleInfo{"NotAModule", {"x", [] { return nullptr; }}, false}));
  }
  void TearDown() override {
    // All three statics refer to things that end with the test: the view and the call list are
    // members, and a fatal handler may capture a local.
    ModuleLoader::SetLoadingView(nullptr);
    ModuleManager::onFatal = nullptr;
    g_calls = nullptr;
    FrameworkTest::TearDown();
  }
  void Add(const std::string& name, bool loader, bool fail) {
    ModuleInfo row{
        name,
        {name, [name, loader,
                fail] { return std::unique_ptr<BaseModule>(std::make_unique<RecordingModule>(name, loader, fail)); }},
        false};
    manager->configManager().AddModule(std::make_shared<ModuleInfo>(row));
  }
  static BundlePtr Text(const std::string& s) {
    auto b = std::make_shared<Bundle>();
    b->stringValue = s;
    return b;
  }

  std::vector<std::string> calls;
  FakeLoadingView view;
  ModuleManager* manager = nullptr;
};

TEST_F(ModuleManagerTest, SwitchCreatesThenUnloadsTheOldThenLoadsBehindTheView) {
  manager->LoadModule("A", Text("first"));
  Step(2);
  ASSERT_TRUE(manager->IsModuleLoad("A"));
  // Drops what loading A recorded, so the comparison below holds the switch alone.
  calls.clear();

  manager->LoadModule("B", Text("hello"));
  EXPECT_FALSE(manager->IsModuleLoad("B")) << "still loading";
  Step(6);
  EXPECT_TRUE(manager->IsModuleLoad("B"));
  EXPECT_FALSE(manager->IsModuleLoad("A"));
  // The new module is created and initialised before the old one is unloaded. The view then covers
  // the load, and OnLoad comes last, after the view was told to hide. The bundle goes only to the
  // new module; the old one gets null.
  EXPECT_EQ(calls, (std::vector<std::string>{"B.OnInit", "A.OnUnload null", "view.Show", "B.loader.Load", "view.Hide",
                                             "B.OnLoad hello"}));
  // The tick reports the plain mean of the three parts.
  ASSERT_FALSE(view.progress.empty());
  EXPECT_FLOAT_EQ(view.progress.back(), 1.0f);
  EXPECT_TRUE(std::find(view.progress.begin(), view.progress.end(), 1.0f / 3.0f) != view.progress.end());
}

TEST_F(ModuleManagerTest, RefusedLoadsLogTheirErrors) {
  // Four refusals: already loaded, no such row, a factory that makes nothing, and unloading what
  // was never loaded. Each must leave exactly one log line.
  manager->LoadModule("A", nullptr);
  manager->LoadModule("A", nullptr);
  manager->LoadModule("Nope", nullptr);
  manager->LoadModule("NotAModule", nullptr);
  manager->UnloadModule("Nope", nullptr);
  EXPECT_EQ(log.Count("module : A is loaded."), 1);
  EXPECT_EQ(log.Count("module : Nope is not in the config."), 1);
  EXPECT_EQ(log.Count("module : NotAModule is not exist."), 1);
  EXPECT_EQ(log.Count("module : Nope is not loaded."), 1);
}

TEST_F(ModuleManagerTest, AModuleStillLoadingIsNotUnloadedAndFinishesBesideTheNewOne) {
  manager->LoadModule("B", nullptr);
  // Asked for while B's loader is still running. B is left alone with a log line, so after the
  // steps both modules are loaded.
  manager->LoadModule("A", nullptr);
  EXPECT_EQ(log.Count("module : B is loading, can not unload."), 1);
  Step(8);
  EXPECT_TRUE(manager->IsModuleLoad("A"));
  EXPECT_TRUE(manager->IsModuleLoad("B"));
}

TEST_F(ModuleManagerTest, AFailingLoaderDropsTheModuleHidesTheViewAndGoesBack) {
  // Names the module to return to when a load fails; A is never loaded directly in this test.
  ModuleOpenData::instance()->formModule = "A";
  manager->LoadModule("Broken", nullptr);
  Step(6);
  EXPECT_EQ(manager->GetModule("Broken"), nullptr);
  EXPECT_TRUE(manager->IsModuleLoad("A"));
  EXPECT_TRUE(log.Contains("module : Broken failed to load: missing asset"));
  // The loader threw before it could finish, yet the view must be hidden, and only once.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "view.Hide"), 1);

  std::string fatal;
  ModuleManager::onFatal = [&](const std::string& m) { fatal = m; };
  // Here the module to return to is the failing one itself, so going back can't help and the fatal
  // handler is told instead.
  ModuleOpenData::instance()->formModule = "Broken";
  manager->LoadModule("Broken", nullptr);
  Step(6);
  EXPECT_NE(fatal.find("Broken"), std::string::npos);
  // Puts the shared value back, because it belongs to a singleton and not to the fixture.
  ModuleOpenData::instance()->formModule = "Login";
}

TEST_F(ModuleManagerTest, RegistryRowsAtRunTimeAndReload) {
  auto& cfg = manager->configManager();
  EXPECT_FALSE(cfg.AddModule(nullptr));
  // A second row of the same name is refused by AddModule; SetModuleInfo is the way to replace
  // one.
  EXPECT_FALSE(cfg.AddModule(std::make_shared<ModuleInfo>(ModuleInfo{"A", {}, false})));
  EXPECT_TRUE(cfg.SetModuleInfo(std::make_shared<ModuleInfo>(ModuleInfo{"A", {}, true})));
  EXPECT_TRUE(cfg.GetModuleInfo("A")->persistent);
  // Throws away the rows added at run time, A among them, and leaves the four built-in ones in
  // their own order.
  cfg.Reload();
  EXPECT_EQ(cfg.GetModuleInfo("A"), nullptr);
  ASSERT_EQ(cfg.GetModuleList().size(), 4u);
  EXPECT_EQ(cfg.GetModuleList()[2]->name, ModuleConst::GameEdit);
}

TEST(WeightLoader, ProgressIsWeightedByShare) {
  struct Part : WeightSubLoader {
    // The co_return makes this a valid coroutine that does no work; progress and completion are
    // set by hand below.
    eng::Routine Load() override { co_return; }
  };
  Part a, b;
  a.weight = 1;
  b.weight = 3;
  WeightLoader w;
  w.AddSubLoader(&a);
  w.AddSubLoader(&b);
  float reported = -1;
  w.onProgressChange = [&](float p) { reported = p; };
  a.onProgressChange = ENG_METHOD(&w, OnProgressChange);
  // Part a is complete with weight 1 and part b is at 0 with weight 3, so the total is 1 * 1 / (1
  // + 3) = 0.25.
  a.SetProgress(1);
  EXPECT_FLOAT_EQ(reported, 0.25f);
  EXPECT_FALSE(w.IsDone());
  // Completion follows the isDone flags of the parts; full progress on a alone did not count as
  // done.
  a.isDone = b.isDone = true;
  EXPECT_TRUE(w.IsDone());
}

}  // namespace

namespace {

// Teardown steps that throw, one of them something that is no std::exception.
class ThrowingTeardownLoader : public ThreePartLoader {
 public:
  bool throwOnUnload = false;
  void UnLoad() override {
    // Recorded before the throw, so the trace shows the step ran even when it failed.
    Call(name + ".UnLoad");
    if (throwOnUnload) throw std::runtime_error("release failed");
  }
};

class ThrowingTeardownModule : public BaseModule {
 public:
  ThrowingTeardownModule(bool throwInOnUnload, bool throwInLoader, bool failLoad) : m_throw(throwInOnUnload) {
    m_loader.name = "T.loader";
    m_loader.throwOnUnload = throwInLoader;
    m_loader.fail = failLoad;
  }
  ModuleLoader* GetLoader() override { return &m_loader; }
  void OnInit() override {}
  void OnLoad(BundlePtr) override {}
  void OnUnload(BundlePtr) override {
    Call("T.OnUnload");
    // An int has no what(), so the log can only say "unknown error". A handler for std::exception
    // alone would let it through.
    if (m_throw) throw 42;
  }

 private:
  bool m_throw;
  ThrowingTeardownLoader m_loader;
};

TEST_F(ModuleManagerTest, EveryTeardownStepRunsAndWhatItThrowsIsLoggedWithTheModule) {
  struct Case {
    const char* module;
    bool onUnloadThrows, loaderThrows, loadFails;
    std::vector<std::string> calls;
    const char* logged;
  };
  // T1 throws in OnUnload, and the loader must still be released. T2 throws in the loader's own
  // release. T3 never finishes loading, so its OnUnload is not called, but its loader is still
  // released and that throw is logged as well.
  const Case cases[] = {
      {"T1",
       true,
       false,
       false,
       {"T.OnUnload", "T.loader.UnLoad"},
       "module : T1 failed to unload (OnUnload): unknown error"},
      {"T2",
       false,
       true,
       false,
       {"T.OnUnload", "T.loader.UnLoad"},
       "module : T2 failed to unload (loader): release failed"},
      {"T3", false, true, true, {"T.loader.UnLoad"}, "module : T3 failed to unload (loader): release failed"},
  };
  for (const auto& c : cases) {
    ModuleInfo row{c.module,
                   {c.module,
                    [c] {
                      return std::unique_ptr<BaseModule>(
                          std::make_unique<ThrowingTeardownModule>(c.onUnloadThrows, c.loaderThrows, c.loadFails));
                    }},
                   false};
    manager->configManager().AddModule(std::make_shared<ModuleInfo>(row));
    // Gives T3 somewhere to go after its failed load; T1 and T2 reach A through the explicit
    // switch below.
    ModuleOpenData::instance()->formModule = "A";
    manager->LoadModule(c.module, nullptr);
    Step(6);
    // A failed load has already been torn down by the manager, so only loaded modules need a
    // switch to start their teardown.
    if (!c.loadFails) {
      ASSERT_TRUE(manager->IsModuleLoad(c.module));
      manager->LoadModule("A", nullptr);
      Step(2);
    }
    EXPECT_TRUE(manager->IsModuleLoad("A")) << c.logged;
    EXPECT_FALSE(manager->GetModule(c.module));
    std::vector<std::string> teardown;
    // The list also holds entries from A and the loading view, so only those starting with "T."
    // are kept, less the loader's start.
    for (auto& s : calls)
      if (s.rfind("T.", 0) == 0 && s != "T.loader.Load") teardown.push_back(s);
    EXPECT_EQ(teardown, c.calls) << c.logged;
    EXPECT_EQ(log.Count(c.logged), 1);
    // A must not stay loaded, or the next round would find it there already and prove nothing. The
    // records are cleared after this call so that A's own unload isn't carried over.
    manager->UnloadModule("A", nullptr);
    calls.clear();
    log.lines.clear();
  }
}

}  // namespace
