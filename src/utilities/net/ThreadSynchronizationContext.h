#pragma once
// Moves work onto the owner thread, the thread that first used the context: socket
// completions are queued here from worker threads and run when the owner serves the
// queue with Update (once a frame, say). Safe for any number of producer threads.
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Game::Utilities {

class ThreadSynchronizationContext {
 public:
  using Action = std::function<void()>;

  static ThreadSynchronizationContext& Instance();

  // On the owner thread: runs the action now (an exception from it is logged). On any
  // other thread: queues it.
  void Post(Action action);
  // Queues the action, whatever the thread.
  void PostNext(Action action);
  // Runs the actions that were queued when the call began; those they queue wait for the
  // next call, so one call cannot run for ever. An action's exception is logged and the
  // others still run.
  void Update();

  bool IsOwnerThread() const { return std::this_thread::get_id() == _threadID; }
  std::size_t Pending() const;

 private:
  ThreadSynchronizationContext();
  static void RunLogged(const Action& action);

  const std::thread::id _threadID;
  mutable std::mutex m_mutex;
  std::deque<Action> _actions;
};

}  // namespace Game::Utilities
