/*
 * Collects steps under a lock and runs them from an input-phase hook that the destructor removes.
 */
#include "engine/native/MainThreadQueue.h"

namespace eng {

MainThreadQueue::MainThreadQueue() {
  m_hook = App::Current().AddHook(
      Phase::Input, [this] { RunPending(); }, -1000);
}

MainThreadQueue::~MainThreadQueue() {
  if (App* app = App::TryCurrent()) app->RemoveHook(m_hook);
}

void MainThreadQueue::Post(std::function<void()> step) {
  std::lock_guard lock(m_mutex);
  m_steps.push_back(std::move(step));
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> steps;
  {
    std::lock_guard lock(m_mutex);
    // Swapping lets a step post another without deadlock; the new one waits for the next run.
    steps.swap(m_steps);
  }
  for (auto& s : steps) Guarded("main-thread step", s);
}

}  // namespace eng
