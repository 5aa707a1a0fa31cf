/*
 * Holds each started routine as an entry and, on every Tick, steps those whose waits are over.
 * Stopping only marks an entry. Collect removes marked entries later, and the callers that step or
 * stop routines hold it back while m_running is above zero, so that a routine stopping itself does
 * not destroy the frame it is running in.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
  if (!routine.valid()) return {};
  if (!host || !host->gameObject().activeInHierarchy() || host->gameObject().IsDestroyPending()) {
    Log::Warning(Format("Coroutine couldn't be started because the game object '{0}' is inactive!",
                        host ? host->gameObject().name() : std::string("null")));
    return {};
  }
  auto e = std::make_unique<Entry>();
  e->id = m_nextId++;
  e->host = host;
  e->hostLife = host->life();
  e->routine = std::move(routine);
  Entry& ref = *e;
  m_byId[ref.id] = &ref;
  m_entries.push_back(std::move(e));
  RoutineHandle handle{ref.id};
  ++m_running;
  // The first step runs before the caller has the handle, so a routine that never suspends is
  // already over when Start returns. That step may start further routines; entries are held by
  // pointer, so ref survives the vector growing.
  bool finished = ref.routine.Advance(true);
  --m_running;
  // The entry may have been stopped during its own first step; it stays owned until Collect.
  if (finished) Finish(ref);
  if (m_running == 0) Collect();
  return handle;
}

void RoutineScheduler::Finish(Entry& e) {
  // A routine stopped during its own step is already marked, and an exception it then throws is
  // not logged.
  if (e.stopped) return;
  e.stopped = true;
  m_dirty = true;
  if (auto err = e.routine.error()) LogException("Routine", err);
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
  auto it = m_byId.find(h.id);
  if (it == m_byId.end() || it->second->stopped) return;
  it->second->stopped = true;
  m_dirty = true;
  // Frames are destroyed at the next collection (end of Tick), never inside a step.
}

void RoutineScheduler::StopAll(const Component* host) {
  for (auto& e : m_entries)
    if (e->host == host && !e->stopped) {
      e->stopped = true;
      m_dirty = true;
    }
  if (m_running == 0) Collect();
}

bool RoutineScheduler::IsRunning(const RoutineHandle& h) const {
  auto it = m_byId.find(h.id);
  return it != m_byId.end() && !it->second->stopped;
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](auto& e) { return !e->stopped; }));
}

size_t RoutineScheduler::CountOf(const Component* host) const {
  return static_cast<size_t>(
      std::count_if(m_entries.begin(), m_entries.end(), [host](auto& e) { return !e->stopped && e->host == host; }));
}

void RoutineScheduler::Tick() {
  ++m_running;
  // Routines started during this pass are appended beyond n. They have had their first step
  // already and wait for the next Tick.
  size_t n = m_entries.size();
  for (size_t i = 0; i < n && i < m_entries.size(); ++i) {
    Entry& e = *m_entries[i];
    if (e.stopped) continue;
    // The life token is tested first: it outlives the host, so the pointer to a destroyed host is
    // never followed.
    if (!e.hostLife->alive || !e.host->gameObject().activeInHierarchy()) {
      e.stopped = true;
      m_dirty = true;
      continue;
    }
    bool finished = e.routine.Advance(false);
    if (finished) Finish(e);
  }
  --m_running;
  if (m_running == 0) Collect();
}

void RoutineScheduler::Collect() {
  if (!m_dirty) return;
  // m_dirty is reset before this point so that a stop made by a dying frame sets it again for a
  // later collection.
  m_dirty = false;
  // Frames are destroyed outside the loop: a frame's locals may stop other routines.
  std::vector<std::unique_ptr<Entry>> dead;
  // Stable, to keep start order: A, B (stopped), C becomes A, C with B at the end.
  auto it = std::stable_partition(m_entries.begin(), m_entries.end(), [](auto& e) { return !e->stopped; });
  for (auto d = it; d != m_entries.end(); ++d) {
    m_byId.erase((*d)->id);
    dead.push_back(std::move(*d));
  }
  m_entries.erase(it, m_entries.end());
  // Raised so that a StopAll or Start called from a dying frame's destructors does not collect
  // again while dead is being cleared.
  ++m_running;
  dead.clear();
  --m_running;
}

void RoutineScheduler::Clear() {
  for (auto& e : m_entries) e->stopped = true;
  m_dirty = true;
  Collect();
}

}  // namespace eng
