/*
 * Runs the start-up of the game and relays application events and work queued for the main thread.
 * Awake claims the single engine slot, subscribes to the app's pause and quit events and starts a
 * routine that loads the settings and then runs the game's entry method, through the interpreter
 * or from the compiled assembly. A failed settings load or an exception caught there ends in
 * FailStartUp, which quits the app. OnDestroy removes the subscriptions and, for the engine in
 * charge, clears the shared static state so that a later engine can wake.
 */
#include "framework/core/Engine.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Assembly.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/core/InterpreterManager.h"
#include "framework/core/ResManager.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(Engine);

namespace {
// The game assembly stays open for the rest of the process: its classes are in use.
std::unique_ptr<eng::Assembly>& CompiledAssembly() {
  static std::unique_ptr<eng::Assembly> a;
  return a;
}
}  // namespace

// The object is deactivated first so that Awake does not run inside AddComponent: startOnWake is
// already false when the old activity is restored, and the engine wakes without starting the game.
Engine* AddIdleEngine(eng::GameObject* go) {
  bool active = go->activeSelf();
  go->SetActive(false);
  Engine* e = go->AddComponent<Engine>();
  e->startOnWake = false;
  go->SetActive(active);
  return e;
}

void Engine::DescribeFields(eng::FieldList<Engine>& f) { f.Add("startOnWake", &Engine::startOnWake); }

Engine* Engine::instance() {
  // Lets callers reach the engine before its Awake has run; Initialize does nothing the second
  // time, so the later Awake can call it again.
  if (!s_Engine) {
    Engine* found = FindInScenes();
    if (!found) throw std::runtime_error("Engine can not be called when it is not initialized.");
    found->Initialize();
  }
  return s_Engine.get();
}

bool Engine::IsTearingDown() {
  Engine* e = s_Engine.get();
  return e && e->gameObject().IsDestroyPending();
}

Engine* Engine::FindInScenes() {
  if (!eng::App::TryCurrent()) return nullptr;
  for (int i = 0; i < eng::SceneManager::sceneCount(); ++i) {
    eng::Scene* scene = eng::SceneManager::GetSceneAt(i);
    if (!scene || !scene->isLoaded()) continue;
    for (auto& root : scene->roots()) {
      if (root->IsDestroyPending()) continue;
      if (Engine* e = root->GetComponentInChildren<Engine>(true)) return e;
    }
  }
  return nullptr;
}

void Engine::Initialize() {
  if (m_isInitialized) return;
  m_isInitialized = true;
  s_Engine = eng::Handle<Engine>(this);
  if (!gameObject().transform().parent()) eng::DontDestroyOnLoad(&gameObject());
}

void Engine::Awake() {
  if (!enabled()) return;
  eng::Log::Info("Engine Awake.");
  // Thrown before the subscriptions are made, so a refused engine has none to undo in OnDestroy.
  if (s_AwakeCount != 0) throw std::runtime_error("the multiple FrameworkEngine try to load.");
  s_AwakeCount = 1;
  Initialize();
  eng::App& app = eng::App::Current();
  app.onApplicationPause += eng::Action<bool>(ENG_METHOD(this, OnApplicationPause));
  app.onApplicationQuit += eng::Action<>(ENG_METHOD(this, OnApplicationQuit));
  m_subscribed = true;
  if (startOnWake) StartCoroutine(StartGameEngineRoutine());
}

void Engine::OnEnable() { eng::Log::Info("Engine OnEnable"); }

void Engine::OnDisable() { eng::Log::Info("Engine OnDisable"); }

void Engine::RunOnMain(eng::Action<> action) {
  if (!action) return;
  std::lock_guard lock(m_ActionsLock);
  m_Actions.push_back(std::move(action));
}

void Engine::Update() {
  // Actions queued by the actions themselves run in the same drain, up to a bound.
  int ran = 0;
  for (;;) {
    eng::Action<> next;
    {
      // The lock covers only the queue and not the call at the end of the loop, so an action may
      // itself call RunOnMain without deadlock, and other threads can queue work while it runs.
      std::lock_guard lock(m_ActionsLock);
      if (m_Actions.empty()) break;
      // Tested after the check for an empty queue, so the warning appears only when work is left
      // over; that work keeps its order for the next Update.
      if (ran >= kMaxActionsPerFrame) {
        eng::Log::Warning(eng::Format("RunOnMain: {0} actions ran this frame, {1} wait for the next",
                                      kMaxActionsPerFrame, m_Actions.size()));
        break;
      }
      next = std::move(m_Actions.front());
      m_Actions.pop_front();
    }
    ++ran;
    eng::Guarded("Engine.RunOnMain", [&] { next(); });
  }
}

void Engine::OnApplicationPause(bool paused) {
  if (paused) {
    eng::Log::Info("application pause");
    onAppPause.Invoke();
  } else {
    eng::Log::Info("application resume");
    onAppResume.Invoke();
  }
}

void Engine::OnApplicationQuit() { onApplicationQuit.Invoke(); }

eng::Routine Engine::StartGameEngineRoutine() {
  AppSettings::RegisterLoader();
  auto request = ResManager::instance()->LoadAsync<AppSettings>(AppSettings::kAddress);
  co_await request;
  std::shared_ptr<AppSettings> settings = request->result();
  if (!settings) {
    FailStartUp("Config/AppSettings could not be loaded");
    co_return;
  }
  int mode = eng::LaunchOptions::current().assemblyMode;
  // A negative mode leaves the asset's flag alone; 1 selects the interpreter and 0 the compiled
  // assembly. The debug option can only switch the log on, not off.
  if (mode >= 0) settings->isDLL = mode == 1;
  if (eng::LaunchOptions::current().debug) settings->isDebug = true;
  s_AppSettings = settings;
  eng::Log::SetEnabled(settings->isDebug);
  try {
    if (settings->isDLL) {
      InterpreterManager* host = InterpreterManager::instance();
      co_await host->LoadHotFixAssembly();
      if (!host->appDomain()) co_return;  // refused bytes: the host has said why
      host->StartGameEngine(GameEngineType, StartMethod);
    } else {
      StartGameEngine(GameEngineType, StartMethod);
    }
  } catch (const std::exception& e) {
    FailStartUp(e.what());
  }
}

void Engine::StartGameEngine(const std::string& typeName, const std::string& methodName) {
  auto& assembly = CompiledAssembly();
  if (!assembly) {
    assembly = eng::Assembly::Load("Game");
    if (!assembly) assembly = eng::Assembly::Linked("bubbles_platform");
  }
  eng::TypeInfo* type = assembly->GetType(typeName);
  // A loaded module that lacks the type falls back to the type registered by the linked code.
  if (!type && assembly->name() == "Game") type = eng::TypeRegistry::Instance().Find(typeName, "bubbles_platform");
  if (!type || !type->create) throw std::runtime_error(eng::Format("type: {0} can not found", typeName));
  auto method = type->methods.find(methodName);
  if (method == type->methods.end())
    throw std::runtime_error(eng::Format("method: {0} of {1} can not found", methodName, typeName));
  std::shared_ptr<void> entry = type->create();
  // The entry object is held only until this function returns, so whatever must live longer has to
  // be kept elsewhere by the method.
  method->second(entry.get());
}

void Engine::FailStartUp(const std::string& message) {
  // Said on the console too: the log may be switched off by the settings.
  std::fprintf(stderr, "bubbles: start-up stopped: %s\n", message.c_str());
  // The log is forced on for this one message and then put back to its previous state.
  bool was = eng::Log::enabled();
  eng::Log::SetEnabled(true);
  eng::Log::Error(message);
  eng::Log::SetEnabled(was);
  if (eng::App* app = eng::App::TryCurrent()) app->Quit(1);
}

void Engine::OnDestroy() {
  if (m_subscribed) {
    if (eng::App* app = eng::App::TryCurrent()) {
      app->onApplicationPause -= eng::Action<bool>(ENG_METHOD(this, OnApplicationPause));
      app->onApplicationQuit -= eng::Action<>(ENG_METHOD(this, OnApplicationQuit));
    }
    m_subscribed = false;
  }
  // A second engine refused at its wake must not clear the state of the one in charge.
  if (m_isInitialized) {
    // Release needs the pointer, so it comes before the reset; the settings are still null when
    // start-up stopped before storing them.
    if (s_AppSettings) eng::AssetCatalogue::Release(std::static_pointer_cast<void>(s_AppSettings));
    s_AppSettings.reset();
    s_AwakeCount = 0;
    m_isInitialized = false;
    s_Engine.reset();
  }
  eng::Log::Info("Engine Destroy.");
}

}  // namespace Game::Framework
