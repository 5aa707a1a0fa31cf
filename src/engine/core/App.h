#pragma once
// The application: owns the scenes, the live component list, the routines, the frame loop
// and the services of the platform layer. One App exists at a time; tests make their own
// on the manual clock and step it frame by frame.
//
// A frame: input, update (Start then Update), routines, late update, tweens, fixed steps
// (FixedUpdate then physics), render, then the frame end (deferred destroys, scene loads,
// stored-preference commit). Hooks of each phase run in their order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace eng {

class Component;
class GameObject;
class Renderer;
class RoutineScheduler;

struct AppOptions {
  bool headless = true;     // render into a surface, no window
  bool render = false;      // create a renderer at all (tests of logic need none)
  bool manualClock = true;  // every frame lasts fixedFrameDelta
  float fixedFrameDelta = 1.0f / 60.0f;
  int width = 720;
  int height = 1280;
  std::string title = "Bubbles";
  // A window opens at the largest size of this shape that fits the display's usable area
  // (width and height above are then only the fallback).
  bool fitDisplay = false;
  int shapeWidth = 750;
  int shapeHeight = 1334;
  int targetFrameRate = 60;
};

enum class Phase { Input, Update, Routines, LateUpdate, Tweens, Fixed, Render, FrameEnd, Quit };

// A facility of the platform layer with per-app state (tweens, physics, audio...).
class AppService {
 public:
  virtual ~AppService() = default;
};

class App {
 public:
  explicit App(AppOptions options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();
  static App* TryCurrent() { return s_current; }

  const AppOptions& options() const { return m_options; }
  // Frames per second the real clock aims at (0 or less: as fast as it can).
  void SetTargetFrameRate(int fps) { m_options.targetFrameRate = fps; }
  Renderer* renderer() const { return m_renderer.get(); }
  RoutineScheduler& routines() { return *m_routines; }

  // One frame. On the manual clock it lasts fixedFrameDelta; otherwise real time.
  void Step();
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void StepSeconds(float seconds);
  // Draws the present state again without running a frame.
  void Redraw();
  // Runs frames until Quit; returns the exit code.
  int Run();
  void Quit(int exitCode = 0);
  bool quitRequested() const { return m_quit; }
  int exitCode() const { return m_exitCode; }

  int AddHook(Phase phase, std::function<void()> hook, int order = 0);
  void RemoveHook(int id);

  // The service of type T, made on first use; services die after the scenes, newest first.
  template <class T>
  T& Service() {
    auto it = m_serviceIndex.find(std::type_index(typeid(T)));
    if (it != m_serviceIndex.end()) return static_cast<T&>(*m_services[it->second]);
    auto s = std::make_unique<T>();
    T& ref = *s;
    m_serviceIndex[std::type_index(typeid(T))] = m_services.size();
    m_services.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* FindService() {
    auto it = m_serviceIndex.find(std::type_index(typeid(T)));
    return it == m_serviceIndex.end() ? nullptr : static_cast<T*>(m_services[it->second].get());
  }

  // Application notices (the platform's pause, resume and quit).
  Event<bool> onApplicationPause;
  // The window's new size in its own pixels, after the player resized it.
  Event<int, int> onWindowResized;
  Event<> onApplicationQuit;
  void NotifyPause(bool paused);

  // Internal: the component lifecycle and scenes.
  void RegisterLive(Component* c);
  void UnregisterLive(Component* c);
  void QueueDestroy(GameObject* g);
  void QueueDestroy(Component* c);
  void DestroyNow(GameObject* g);
  std::vector<std::unique_ptr<Scene>>& scenes() { return m_scenes; }
  Scene* activeScene() const { return m_activeScene; }
  void SetActiveScene(Scene* s) { m_activeScene = s; }
  Scene* dontDestroyScene();
  void QueueSceneLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
  void QueueSceneUnload(const std::string& name, std::shared_ptr<AsyncOperation> op);
  SceneManager::Builder& sceneBuilder() { return m_sceneBuilder; }
  bool inFrame() const { return m_inFrame; }

 private:
  void RunHooks(Phase phase);
  void RunStarts();
  template <class F>
  void ForEachLive(F&& f);
  void CompactLive();
  void ProcessDestroys();
  void ProcessSceneOps();
  void DestroyScene(Scene* s);
  void PollPlatformEvents();

  struct Hook {
    int id;
    Phase phase;
    int order;
    std::function<void()> fn;
  };
  struct SceneOp {
    bool load;
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
  };

  static inline App* s_current = nullptr;
  AppOptions m_options;
  std::unique_ptr<Renderer> m_renderer;
  std::unique_ptr<RoutineScheduler> m_routines;
  std::vector<Hook> m_hooks;
  int m_nextHookId = 1;
  std::vector<Component*> m_live;
  bool m_liveDirty = false;
  std::vector<Handle<Component>> m_pendingStart;
  std::vector<Handle<GameObject>> m_destroyObjects;
  std::vector<Handle<Component>> m_destroyComponents;
  std::vector<std::unique_ptr<Scene>> m_scenes;
  Scene* m_activeScene = nullptr;
  Scene* m_dontDestroy = nullptr;
  std::vector<SceneOp> m_sceneOps;
  SceneManager::Builder m_sceneBuilder;
  std::vector<std::unique_ptr<AppService>> m_services;
  std::map<std::type_index, size_t> m_serviceIndex;
  double m_fixedAccumulator = 0;
  uint64_t m_lastCounter = 0;
  bool m_quit = false;
  int m_exitCode = 0;
  bool m_inFrame = false;
  bool m_sdlEvents = false;
};

// Runs a callback, logging an exception instead of letting it end the frame.
template <class F>
void Guarded(const char* what, F&& f);
void LogException(const char* what, std::exception_ptr e);

template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (...) {
    LogException(what, std::current_exception());
  }
}

}  // namespace eng
