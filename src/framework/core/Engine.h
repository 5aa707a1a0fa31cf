#pragma once
// The scene component on the root object of scene "Main": the one engine of the process
// and the parent object of every framework singleton. When it wakes it loads the settings
// asset and enters the game assembly, compiled or from its signed bytes. Destroying its
// object tears the framework down; the next singleton access builds it anew under the
// next engine.
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/FieldList.h"
#include "framework/core/AppSettings.h"

namespace eng {
class Assembly;
class GameObject;
}

namespace Game::Framework {

class Engine : public eng::Component {
  ENG_COMPONENT(Engine)

 public:
  Engine() = default;
  // A copy (a cloned template) is a fresh, uninitialised engine.
  Engine(const Engine& o) : eng::Component(o) {}

  static void DescribeFields(eng::FieldList<Engine>& f);

  static constexpr const char* GameEngineType = "Game.GameEngine";
  static constexpr const char* StartMethod = "Start";
  // The most actions one frame's drain runs; more wait for the next frame.
  static constexpr int kMaxActionsPerFrame = 10000;

  // The recorded engine; before its own wake, the loaded scenes' Engine is found and
  // initialised. Throws "Engine can not be called when it is not initialized." when the
  // loaded scenes hold none.
  static Engine* instance();
  // Null before the settings asset arrives and after the engine is destroyed.
  static AppSettings* appSettings() { return s_AppSettings.get(); }
  // True while the engine's object is being destroyed: no singleton is made then.
  static bool IsTearingDown();

  // Makes this component the one engine and keeps its object across scene loads; once only.
  void Initialize();
  bool isInitialized() const { return m_isInitialized; }

  // Runs the action on the main thread in the next frame's drain; safe from any thread.
  void RunOnMain(eng::Action<> action);

  eng::Routine StartGameEngineRoutine();
  // Compiled entry: the "Game" assembly (else the platform's own), the type by full name,
  // its parameterless Start. Throws "type: {0} can not found".
  static void StartGameEngine(const std::string& typeName, const std::string& methodName);
  // Start-up cannot go on: says why on the log and the console, and ends the run.
  static void FailStartUp(const std::string& message);

  // Off only for tests that want an engine object without the game starting.
  bool startOnWake = true;

  eng::Event<> onAppPause;
  eng::Event<> onAppResume;
  eng::Event<> onApplicationQuit;

  static inline eng::Handle<Engine> s_Engine;
  static inline std::shared_ptr<AppSettings> s_AppSettings;
  static inline int s_AwakeCount = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Engine* FindInScenes();
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();
  bool m_isInitialized = false;
  bool m_subscribed = false;
  std::mutex m_ActionsLock;
  std::deque<eng::Action<>> m_Actions;
};

// Adds an engine that does not start the game when it wakes (tests, benchmarks, tools).
Engine* AddIdleEngine(eng::GameObject* go);

}  // namespace Game::Framework
