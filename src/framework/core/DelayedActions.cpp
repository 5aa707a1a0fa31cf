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

void DelayedActions::Post(eng::Component* host, float time, eng::Action<> action) {
  if (!action) return;
  auto& map = m_state->map;
  if (map.count(action)) {
    eng::Log::Warning("has delay : " + action.MethodName());
    return;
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

bool DelayedActions::IsPending(const eng::Action<>& action) const { return m_state->map.count(action) != 0; }

size_t DelayedActions::count() const { return m_state->map.size(); }

}  // namespace Game::Framework
