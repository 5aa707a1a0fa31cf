/*
 * Runs the program's single App: the constructor sets up the clock, input and optional renderer,
 * Step carries one frame through fixed stages, and the destructor takes everything down. A frame
 * reads the clock and platform events, starts new components, updates, ticks routines,
 * late-updates, makes fixed steps and draws; only then does it carry out queued destroys and scene
 * changes. Components reach the update loops through a live list whose slots are nulled, not
 * erased, while a pass may be walking it. Hooks run between the stages, sorted by phase and order.
 */
#include "engine/core/App.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryLedger.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderPass.h"

namespace eng {

// Rethrows e to learn its type and logs it without letting it escape. e must not be null.
void LogException(const char* what, std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Log::Error(Format("{0}: exception: {1}", what, ex.what()));
  } catch (...) {
    Log::Error(Format("{0}: unknown exception", what));
  }
}

App& App::Current() {
  if (!s_current) throw std::logic_error("no App is running");
  return *s_current;
}

App::App(AppOptions options) : m_options(std::move(options)), m_routines(std::make_unique<RoutineScheduler>()) {
  if (s_current) throw std::logic_error("only one App may exist at a time");
  s_current = this;
  Time::state() = TimeState{};
  Time::state().fixedDeltaTime = 1.0f / 60.0f;
  Input::Reset();
  Screen::SetSize(m_options.width, m_options.height);
  if (m_options.render) {
    m_renderer = std::make_unique<Renderer>(m_options);
    // The size the renderer reports replaces the requested one.
    Screen::SetSize(m_renderer->width(), m_renderer->height());
    m_sdlEvents = m_renderer->hasEvents();
    AddHook(
        Phase::Render, [this] { RenderWorld(*m_renderer); }, 0);
  }
  // Taken last, so the first frame's delta does not include the setup above.
  m_lastCounter = SDL_GetPerformanceCounter();
}

App::~App() {
  if (MemoryLedger::ReportWanted()) std::fprintf(stderr, "%s", MemoryLedger::Report().c_str());
  // Outside a frame QueueDestroy acts at once, so objects destroyed by the quit hooks are not left
  // in a queue.
  m_inFrame = false;
  RunHooks(Phase::Quit);
  onApplicationQuit.Invoke();
  // Scenes first (their components may still use services), then services, newest first.
  while (!m_scenes.empty()) DestroyScene(m_scenes.back().get());
  m_routines->Clear();
  while (!m_services.empty()) m_services.pop_back();
  m_serviceIndex.clear();
  m_hooks.clear();
  // The renderer outlasts scenes and services, and s_current is cleared last so that their
  // teardown can still call Current().
  m_renderer.reset();
  s_current = nullptr;
}

int App::AddHook(Phase phase, std::function<void()> hook, int order) {
  int id = m_nextHookId++;
  Hook h{id, phase, order, std::move(hook)};
  // upper_bound places a hook after those of equal phase and order, so ties run in the order they
  // were added: orders 0, 10, then another 0 end up as 0, 0, 10.
  auto pos = std::upper_bound(m_hooks.begin(), m_hooks.end(), h, [](const Hook& a, const Hook& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  m_hooks.insert(pos, std::move(h));
  return id;
}

// Only empties the slot: RunHooks skips it from then on and erases it when it finishes. An unknown
// id does nothing.
void App::RemoveHook(int id) {
  for (auto& h : m_hooks)
    if (h.id == id) h.fn = nullptr;
}

void App::RunHooks(Phase phase) {
  // A hook may add or remove hooks (a service made on first use adds its own, possibly of
  // an earlier phase): walk a snapshot, so none runs twice; one removed meanwhile is skipped.
  std::vector<std::pair<int, std::function<void()>>> due;
  for (auto& h : m_hooks)
    if (h.phase == phase && h.fn) due.emplace_back(h.id, h.fn);
  for (auto& [id, fn] : due) {
    // Looked up by id because hooks added meanwhile may have shifted the positions in m_hooks.
    bool live = std::any_of(m_hooks.begin(), m_hooks.end(), [id = id](const Hook& h) { return h.id == id && h.fn; });
    if (live) Guarded("hook", fn);
  }
  std::erase_if(m_hooks, [](const Hook& h) { return !h.fn; });
}

// Queues the component's Start if it has not run yet and, if it wants frame callbacks, gives it a
// slot in m_live. An index of -1 means it has no slot; it can still be live. Repeated calls are
// ignored.
void App::RegisterLive(Component* c) {
  if (!c || c->m_live) return;
  c->m_live = true;
  if (!c->m_started) m_pendingStart.emplace_back(c);
  if (!c->WantsFrameCallbacks()) {
    c->m_liveIndex = -1;
    return;
  }
  c->m_liveIndex = static_cast<int>(m_live.size());
  m_live.push_back(c);
}

void App::UnregisterLive(Component* c) {
  if (!c || !c->m_live) return;
  c->m_live = false;
  if (c->m_liveIndex >= 0 && c->m_liveIndex < static_cast<int>(m_live.size()) && m_live[c->m_liveIndex] == c) {
    // Nulled instead of erased, so that a ForEachLive in progress keeps its positions; CompactLive
    // closes the gap later.
    m_live[c->m_liveIndex] = nullptr;
    m_liveDirty = true;
  }
  c->m_liveIndex = -1;
}

// Closes the gaps in place, keeping the order and updating each moved component's index: A, null,
// B becomes A, B, and B's index goes from 2 to 1.
void App::CompactLive() {
  if (!m_liveDirty) return;
  size_t w = 0;
  for (size_t r = 0; r < m_live.size(); ++r) {
    if (!m_live[r]) continue;
    m_live[w] = m_live[r];
    m_live[w]->m_liveIndex = static_cast<int>(w);
    ++w;
  }
  m_live.resize(w);
  m_liveDirty = false;
}

template <class F>
void App::ForEachLive(F&& f) {
  // The count is fixed up front, so components registered during the pass wait for the next one.
  // Slots are read by index because a registration may reallocate the vector.
  size_t n = m_live.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = m_live[i];
    if (!c || !c->m_started) continue;
    f(c);
  }
  CompactLive();
}

void App::RunStarts() {
  // A Start may register further components; looping until the queue is empty starts those in the
  // same frame too.
  while (!m_pendingStart.empty()) {
    auto pending = std::move(m_pendingStart);
    m_pendingStart.clear();
    for (auto& h : pending) {
      Component* c = h.get();
      // A component switched off before its Start is dropped here, and RegisterLive queues it
      // again later. The m_started test also skips a second entry for the same component.
      if (!c || c->m_started || !c->m_live) continue;
      // Set before the call, so a Start that throws is not tried again.
      c->m_started = true;
      Guarded(c->TypeName(), [&] { c->Start(); });
    }
  }
}

void App::PollPlatformEvents() {
  Input::BeginFrame();
  if (!m_sdlEvents) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    // SDL gives pointer positions in render pixels already: the renderer's logical size maps
    // them through the window's letterbox.
    float h = static_cast<float>(Screen::height());
    switch (ev.type) {
      case SDL_QUIT: Quit(0); break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL's y grows downwards and the input's upwards: at height 720, an SDL y of 100 becomes
        // 620.
        if (ev.button.button == SDL_BUTTON_LEFT) Input::PointerDown({static_cast<float>(ev.button.x), h - ev.button.y});
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT) Input::PointerUp({static_cast<float>(ev.button.x), h - ev.button.y});
        break;
      case SDL_MOUSEMOTION: Input::PointerMove({static_cast<float>(ev.motion.x), h - ev.motion.y}); break;
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports reversed values; the sign turns them back.
        float dir = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::AddScroll({ev.wheel.x * dir, ev.wheel.y * dir});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        KeyCode k = KeyCode::None;
        switch (ev.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK: k = KeyCode::Escape; break;
          case SDLK_RETURN: k = KeyCode::Return; break;
          case SDLK_SPACE: k = KeyCode::Space; break;
          case SDLK_BACKSPACE: k = KeyCode::Backspace; break;
          case SDLK_LEFT: k = KeyCode::Left; break;
          case SDLK_RIGHT: k = KeyCode::Right; break;
          case SDLK_UP: k = KeyCode::Up; break;
          case SDLK_DOWN: k = KeyCode::Down; break;
          default: break;
        }
        if (k != KeyCode::None) {
          if (ev.type == SDL_KEYDOWN) Input::KeyDown(k);
          else Input::KeyUp(k);
        }
        break;
      }
      case SDL_TEXTINPUT: Input::AddText(ev.text.text); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) NotifyPause(true);
        if (ev.window.event == SDL_WINDOWEVENT_RESTORED) NotifyPause(false);
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && m_renderer) {
          onWindowResized.Invoke(ev.window.data1, ev.window.data2);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND: NotifyPause(true); break;
      case SDL_APP_DIDENTERFOREGROUND: NotifyPause(false); break;
      default: break;
    }
  }
}

// Repeats are not filtered: minimising and entering the background each report, so listeners must
// accept the same state twice.
void App::NotifyPause(bool paused) { onApplicationPause.Invoke(paused); }

void App::Step() {
  m_inFrame = true;
  TimeState& t = Time::state();
  float dt;
  if (m_options.manualClock) {
    dt = m_options.fixedFrameDelta;
  } else {
    uint64_t now = SDL_GetPerformanceCounter();
    dt = static_cast<float>(static_cast<double>(now - m_lastCounter) /
                            static_cast<double>(SDL_GetPerformanceFrequency()));
    m_lastCounter = now;
    // Keeps a long stall from reaching the game as one huge step; the manual clock is not clamped.
    dt = std::clamp(dt, 0.0f, t.maximumDeltaTime);
  }
  t.frameCount += 1;
  t.unscaledDeltaTime = dt;
  t.deltaTime = dt * t.timeScale;
  t.unscaledTime += dt;
  t.time += t.deltaTime;

  PollPlatformEvents();
  RunHooks(Phase::Input);

  // Comes before the update pass, which skips components that have not started.
  RunStarts();
  ForEachLive([](Component* c) { Guarded(c->TypeName(), [&] { c->Update(); }); });
  RunHooks(Phase::Update);

  m_routines->Tick();
  RunHooks(Phase::Routines);

  ForEachLive([](Component* c) { Guarded(c->TypeName(), [&] { c->LateUpdate(); }); });
  RunHooks(Phase::LateUpdate);

  RunHooks(Phase::Tweens);

  m_fixedAccumulator += t.deltaTime;
  int steps = 0;
  // Runs as many fixed steps as the scaled time covers, carrying the rest over: 0.04 s at 1/60 s
  // gives two steps and leaves about 0.0067 s. The small tolerance keeps rounding from delaying a
  // step that is just due.
  while (m_fixedAccumulator + 1e-7 >= t.fixedDeltaTime && steps < 5) {
    ForEachLive([](Component* c) { Guarded(c->TypeName(), [&] { c->FixedUpdate(); }); });
    RunHooks(Phase::Fixed);
    m_fixedAccumulator -= t.fixedDeltaTime;
    ++steps;
  }
  // After five steps the backlog is dropped, so a slow frame cannot pile ever more fixed work onto
  // the next ones.
  if (steps == 5) m_fixedAccumulator = 0;

  Redraw();
  // Images no screen has drawn for a while give their pixels back.
  if (m_renderer) Texture::ReleaseIdle();
  if (MemoryLedger::ReportWanted()) MemoryLedger::Sample();

  // Destroys run on both sides of the scene changes: first those queued during the frame, then
  // those queued by scene builders and load listeners, as m_inFrame is still set.
  ProcessDestroys();
  ProcessSceneOps();
  ProcessDestroys();
  RunHooks(Phase::FrameEnd);
  m_inFrame = false;

  if (!m_options.manualClock && m_options.targetFrameRate > 0 && !(m_renderer && m_renderer->vsync())) {
    double frame = 1.0 / m_options.targetFrameRate;
    // m_lastCounter was read at the start of this Step, so this is the whole frame's work. At 60
    // frames a second, 10 ms spent leaves 6.67 ms, cut to a 6 ms delay. With vsync the wait is
    // left to the display.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - m_lastCounter) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
  }
}

void App::Redraw() {
  if (!m_renderer) return;
  m_renderer->BeginFrame();
  RunHooks(Phase::Render);
  m_renderer->EndFrame();
}

void App::StepSeconds(float seconds) {
  // Rounds to the nearest whole frame, and at least one: 0.05 s at a delta of 0.03 s gives 1.67 +
  // 0.5, cut to 2 frames.
  int frames = static_cast<int>(seconds / m_options.fixedFrameDelta + 0.5f);
  StepFrames(std::max(frames, 1));
}

int App::Run() {
  while (!m_quit) Step();
  return m_exitCode;
}

// Only sets the flag: Run leaves its loop after the current Step has finished.
void App::Quit(int exitCode) {
  m_quit = true;
  m_exitCode = exitCode;
}

// During a frame the object lives on until the frame's end; outside one it is destroyed before
// this returns, so the caller must not use g afterwards.
void App::QueueDestroy(GameObject* g) {
  g->m_destroyPending = true;
  m_destroyObjects.emplace_back(g);
  if (!m_inFrame) ProcessDestroys();
}

void App::QueueDestroy(Component* c) {
  m_destroyComponents.emplace_back(c);
  if (!m_inFrame) ProcessDestroys();
}

// Tears down the whole subtree in two passes, so each OnDisable comes before the first OnDestroy.
// The passes walk handles, since a callback may delete objects that are still ahead in the list.
void App::DestroyNow(GameObject* g) {
  Handle<GameObject> root(g);
  g->m_destroyPending = true;
  // Torn down in the reverse of building: children before their parent, the youngest
  // sibling first, so an object's parent (the engine, for the singletons) goes last.
  std::vector<GameObject*> all;
  struct Order {
    static void Run(GameObject* o, std::vector<GameObject*>& out) {
      // For a parent P with children A and B this yields B, A, P.
      for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it) Run(it->get(), out);
      out.push_back(o);
    }
  };
  Order::Run(g, all);
  std::vector<Handle<GameObject>> handles(all.begin(), all.end());
  for (auto& h : handles) {
    if (!h) continue;
    // Indexed, as a callback may add components and reallocate the vector.
    for (size_t i = 0; i < h->m_components.size(); ++i) {
      Component* c = h->m_components[i].get();
      m_routines->StopAll(c);
      if (c->m_live) {
        UnregisterLive(c);
        Guarded(c->TypeName(), [&] { c->OnDisable(); });
      }
    }
    h->m_activeInHierarchy = false;
  }
  for (auto& h : handles) {
    if (!h) continue;
    for (size_t i = 0; i < h->m_components.size(); ++i) {
      Component* c = h->m_components[i].get();
      if (c->m_awoken && !c->m_destroyed) {
        // Set before the call, so a destroy request made inside OnDestroy cannot run it a second
        // time.
        c->m_destroyed = true;
        Guarded(c->TypeName(), [&] { c->OnDestroy(); });
      }
      c->m_destroyed = true;
    }
  }
  if (root) {
    std::unique_ptr<GameObject> owned = root->DetachFromOwner();
    owned.reset();
  }
}

void App::ProcessDestroys() {
  // Callbacks may queue further destroys, hence the repeats; the limit of 16 stops an endless
  // chain, and what is left stays queued for the next call.
  for (int guard = 0; guard < 16 && (!m_destroyObjects.empty() || !m_destroyComponents.empty()); ++guard) {
    auto comps = std::move(m_destroyComponents);
    m_destroyComponents.clear();
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c) continue;
      // Fetched while c is alive, because the erase below deletes it.
      GameObject& g = c->gameObject();
      m_routines->StopAll(c);
      if (c->m_live) {
        UnregisterLive(c);
        Guarded(c->TypeName(), [&] { c->OnDisable(); });
      }
      if (c->m_awoken && !c->m_destroyed) {
        c->m_destroyed = true;
        Guarded(c->TypeName(), [&] { c->OnDestroy(); });
      }
      c->m_destroyed = true;
      std::erase_if(g.m_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    auto objs = std::move(m_destroyObjects);
    m_destroyObjects.clear();
    for (auto& h : objs)
      if (h) DestroyNow(h.get());
  }
  CompactLive();
}

// Made on first request. Unloads and Single loads pass this scene over; if DestroyScene does take
// it, the next request makes a new one.
Scene* App::dontDestroyScene() {
  if (!m_dontDestroy) {
    m_scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    m_dontDestroy = m_scenes.back().get();
  }
  return m_dontDestroy;
}

void App::QueueSceneLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op) {
  m_sceneOps.push_back({true, name, mode, std::move(op)});
}

// The mode is a filler that ProcessSceneOps does not read for unloads.
void App::QueueSceneUnload(const std::string& name, std::shared_ptr<AsyncOperation> op) {
  m_sceneOps.push_back({false, name, LoadSceneMode::Additive, std::move(op)});
}

// Each DestroyNow has to take its root out of m_roots for the loop to end. If the active scene
// goes, the first remaining ordinary scene takes over, or none if there is no other.
void App::DestroyScene(Scene* s) {
  while (!s->m_roots.empty()) DestroyNow(s->m_roots.back().get());
  if (m_activeScene == s) m_activeScene = nullptr;
  if (m_dontDestroy == s) m_dontDestroy = nullptr;
  std::erase_if(m_scenes, [s](const std::unique_ptr<Scene>& p) { return p.get() == s; });
  if (!m_activeScene) {
    for (auto& sc : m_scenes)
      if (sc.get() != m_dontDestroy) {
        m_activeScene = sc.get();
        break;
      }
  }
}

void App::ProcessSceneOps() {
  // The queue is taken over whole, so loads requested by a builder or a listener wait for the next
  // call.
  auto ops = std::move(m_sceneOps);
  m_sceneOps.clear();
  for (auto& op : ops) {
    if (!op.load) {
      Scene* s = SceneManager::GetSceneByName(op.name);
      if (s && s != m_dontDestroy) DestroyScene(s);
      if (op.op) op.op->Complete(s != nullptr);
      continue;
    }
    if (op.mode == LoadSceneMode::Single) {
      // Collected first, because DestroyScene erases from m_scenes. The old scenes go before the
      // builder runs, so a failed Single load does not bring them back.
      std::vector<Scene*> old;
      for (auto& s : m_scenes)
        if (s.get() != m_dontDestroy) old.push_back(s.get());
      for (Scene* s : old) DestroyScene(s);
    }
    m_scenes.push_back(std::make_unique<Scene>(op.name));
    Scene* scene = m_scenes.back().get();
    Scene* previousActive = m_activeScene;
    // The new scene is the active one while its builder runs; a successful Additive load then
    // hands that role back, if another scene held it.
    m_activeScene = scene;
    bool ok = false;
    if (m_sceneBuilder) {
      try {
        ok = m_sceneBuilder(*scene);
      } catch (...) {
        LogException("scene builder", std::current_exception());
      }
    }
    if (!ok) {
      Log::Error(Format("Scene '{0}' couldn't be loaded.", op.name));
      DestroyScene(scene);
      m_activeScene = op.mode == LoadSceneMode::Single ? m_activeScene : previousActive;
      if (op.op) op.op->Complete(false);
      continue;
    }
    if (op.mode == LoadSceneMode::Additive && previousActive) m_activeScene = previousActive;
    // The operation is completed before the sceneLoaded listeners hear of the scene.
    if (op.op) op.op->Complete(true);
    SceneManager::sceneLoaded.Invoke(scene, op.mode);
  }
}

}  // namespace eng
