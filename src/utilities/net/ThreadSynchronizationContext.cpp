/*
 * Passes actions from other threads to one owner thread through a mutex-guarded deque; Post on the
 * owner thread skips the deque, so its action runs ahead of those still waiting.
 */
#include "utilities/net/ThreadSynchronizationContext.h"

#include <exception>

#include "engine/core/Log.h"

namespace Game::Utilities {

ThreadSynchronizationContext& ThreadSynchronizationContext::Instance() {
  static ThreadSynchronizationContext instance;
  return instance;
}

ThreadSynchronizationContext::ThreadSynchronizationContext() : _threadID(std::this_thread::get_id()) {}

void ThreadSynchronizationContext::RunLogged(const Action& action) {
  try {
    action();
  } catch (const std::exception& e) {
    eng::Log::Error(e.what());
  } catch (...) {
    eng::Log::Error("a queued action threw a value that is not an exception");
  }
}

void ThreadSynchronizationContext::Post(Action action) {
  if (IsOwnerThread()) {
    RunLogged(action);
    return;
  }
  PostNext(std::move(action));
}

void ThreadSynchronizationContext::PostNext(Action action) {
  std::lock_guard lock(m_mutex);
  _actions.push_back(std::move(action));
}

std::size_t ThreadSynchronizationContext::Pending() const {
  std::lock_guard lock(m_mutex);
  return _actions.size();
}

void ThreadSynchronizationContext::Update() {
  std::size_t count;
  {
    std::lock_guard lock(m_mutex);
    count = _actions.size();
  }
  // With 3 queued and one of them calling PostNext, this call runs 3 and leaves 1.
  for (; count > 0; --count) {
    Action _action;
    {
      // The lock covers only the removal, so the action can call PostNext or Pending without
      // deadlocking on m_mutex.
      std::lock_guard lock(m_mutex);
      // An action that itself calls Update may have emptied the queue already.
      if (_actions.empty()) return;
      _action = std::move(_actions.front());
      _actions.pop_front();
    }
    RunLogged(_action);
  }
}

}  // namespace Game::Utilities
