#pragma once
// Runs one pending calculation at a time on a worker thread of its own, so that heavy work
// can leave the main thread. Nothing in the game starts it; GetInstance makes it on first
// use. A calculation must not touch scene objects; its result reaches the main thread by
// a delayed action. A failure's text is logged on the main thread on a later frame.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "framework/core/BaseObject.h"

namespace Game {

class CalculateThread : public Framework::BaseObject {
 public:
  // The one instance, made on the first call (main thread); a stopped one stays it.
  static CalculateThread* GetInstance();

  // Starts the worker and stops it when the current application quits.
  CalculateThread();
  ~CalculateThread() override;
  CalculateThread(const CalculateThread&) = delete;
  CalculateThread& operator=(const CalculateThread&) = delete;

  // Makes action the pending calculation; one not yet taken by the worker is replaced.
  // A calculation posted while another runs waits for it and then runs.
  void Calculate(std::function<void()> action);
  // The worker finishes the calculation in hand and the pending one, then ends; joined
  // here. Later calls do nothing.
  void Stop();
  bool IsRunning() const;
  // Blocks until nothing is pending or running, or the timeout passes; true when idle.
  bool WaitIdle(std::chrono::milliseconds timeout);
  // Writes the failures the worker handed over to the error log (the frame hook calls it).
  void DrainErrors();

 private:
  void ThreadRun();
  void OnQuit();

  static inline std::unique_ptr<CalculateThread> m_instance;
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  bool m_isRunning = false;
  bool m_busy = false;
  std::function<void()> m_action;
  std::deque<std::string> m_errors;
  std::thread m_thread;
  int m_drainHook = 0;
  bool m_quitHandlerAdded = false;
};

}  // namespace Game
