#pragma once
// Delayed actions under the one-pending-run rule: an action (its method and target object)
// has at most one pending run; a repost while it is pending logs "has delay : <method>" and
// is dropped, keeping the time given first. The entry goes once the run is over, however it
// ends: run, thrown, cleared, or its host deactivated or destroyed.
// Shared by scene-bound objects, modules and views. Main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace Game::Framework {

class DelayedActions {
 public:
  DelayedActions();
  ~DelayedActions();
  DelayedActions(const DelayedActions&) = delete;
  DelayedActions& operator=(const DelayedActions&) = delete;

  // Runs the action once after time seconds of scaled time (0: on the next frame) on the
  // host's object. An inactive or missing host refuses with a warning and keeps no entry.
  void Post(eng::Component* host, float time, eng::Action<> action);
  // Cancels the pending run of that action, if any.
  void Clear(const eng::Action<>& action);
  void ClearAll();
  bool IsPending(const eng::Action<>& action) const;

 private:
  struct Entry {
    uint64_t id = 0;
    eng::RoutineHandle routine;
  };
  struct State {
    std::unordered_map<eng::Action<>, Entry, eng::DelegateHash> map;
    uint64_t nextId = 1;
  };
  // Removes the entry it was made for when the routine's frame goes, unless a newer post of
  // the same action has replaced it meanwhile.
  struct EntryGuard {
    std::weak_ptr<State> state;
    eng::Action<> action;
    uint64_t id;
    ~EntryGuard();
  };
  static eng::Routine InvokeDelay(eng::Action<> action, float time, std::weak_ptr<State> state, uint64_t id);
  static void StopRoutine(const eng::RoutineHandle& h);
  static bool Live(const Entry& e);

  std::shared_ptr<State> m_state;
};

}  // namespace Game::Framework
