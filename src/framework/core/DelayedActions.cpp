#include "framework/core/DelayedActions.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace Game::Framework {

DelayedActions::DelayedActions() : m_state(std::make_shared<State>()) {}

// A pending run must not outlive the object whose action it calls.
DelayedActions::~DelayedActions() { ClearAll(); }

DelayedActions::EntryGuard::~EntryGuard() {
  auto s = state.lock();
  if (!s) return;
  auto it = s->map.find(action);
  if (it != s->map.end() && it->second.id == id) s->map.erase(it);
}

eng::Routine DelayedActions::InvokeDelay(eng::Action<> action, float time, std::weak_ptr<State> state, uint64_t id) {
  EntryGuard guard{std::move(state), action, id};
  co_await eng::WaitForSeconds{time};
  action();
}

void DelayedActions::StopRoutine(const eng::RoutineHandle& h) {
  if (h && eng::App::TryCurrent()) eng::App::Current().routines().Stop(h);
}

// A routine that was stopped while routines are being stepped keeps its frame (and so its
// entry) until the step ends; it is no longer pending.
bool DelayedActions::Live(const Entry& e) {
  if (!e.routine) return true;  // still in its first step
  eng::App* app = eng::App::TryCurrent();
  return app && app->routines().IsRunning(e.routine);
}

void DelayedActions::Post(eng::Component* host, float time, eng::Action<> action) {
  if (!action) return;
  auto& map = m_state->map;
  if (auto it = map.find(action); it != map.end()) {
    if (Live(it->second)) {
      eng::Log::Warning("has delay : " + action.MethodName());
      return;
    }
    map.erase(it);
  }
  if (!host || !host->gameObject().activeInHierarchy() || host->gameObject().IsDestroyPending()) {
    eng::Log::Warning("delay refused, host is inactive : " + action.MethodName());
    return;
  }
  uint64_t id = m_state->nextId++;
  map.emplace(action, Entry{id, {}});
  eng::RoutineHandle h = host->StartCoroutine(InvokeDelay(action, time, m_state, id));
  auto it = map.find(action);
  if (it == map.end() || it->second.id != id) return;
  if (h) it->second.routine = h;
  else map.erase(it);
}

void DelayedActions::Clear(const eng::Action<>& action) {
  auto it = m_state->map.find(action);
  if (it == m_state->map.end()) return;
  eng::RoutineHandle h = it->second.routine;
  m_state->map.erase(it);
  StopRoutine(h);
}

void DelayedActions::ClearAll() {
  // Stopping may destroy frames whose guards look into the map: empty it first.
  decltype(m_state->map) old;
  old.swap(m_state->map);
  for (auto& [action, entry] : old) StopRoutine(entry.routine);
}

bool DelayedActions::IsPending(const eng::Action<>& action) const {
  auto it = m_state->map.find(action);
  return it != m_state->map.end() && Live(it->second);
}

}  // namespace Game::Framework
