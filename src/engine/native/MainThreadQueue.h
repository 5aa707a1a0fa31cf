#pragma once
// Hands work from any thread to the main thread: a step posted while the main thread is in
// frame N (or between frames N and N + 1) runs at the start of frame N + 1, in posting order.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/App.h"

namespace eng {

class MainThreadQueue : public AppService {
 public:
  MainThreadQueue();
  ~MainThreadQueue() override;
  static MainThreadQueue& Instance() { return App::Current().Service<MainThreadQueue>(); }

  // Safe from any thread.
  void Post(std::function<void()> step);
  // Runs the steps posted so far; the App calls it first thing each frame.
  void RunPending();

 private:
  std::mutex m_mutex;
  std::vector<std::function<void()>> m_steps;
  int m_hook = 0;
};

}  // namespace eng
