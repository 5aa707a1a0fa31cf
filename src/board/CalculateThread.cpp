/*
 * Runs posted calculations one at a time on a worker thread. Calculate puts the action in a single
 * slot under m_mutex and wakes ThreadRun, which runs it unlocked; WaitIdle watches that slot and
 * m_busy. Exceptions are kept as strings until the Update hook or Stop logs them.
 */
#include "board/CalculateThread.h"

#include <exception>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace Game {

CalculateThread* CalculateThread::GetInstance() {
  if (!m_instance) m_instance = std::make_unique<CalculateThread>();
  return m_instance.get();
}

CalculateThread::CalculateThread() {
  if (eng::App* app = eng::App::TryCurrent()) {
    app->onApplicationQuit.Add(ENG_METHOD(this, OnQuit));
    m_quitHandlerAdded = true;
    m_drainHook = app->AddHook(
        eng::Phase::Update, [this] { DrainErrors(); }, -100);
  }
  // Set before the thread starts, or the worker could see false with no action and leave at once.
  m_isRunning = true;
  m_thread = std::thread([this] { ThreadRun(); });
}

CalculateThread::~CalculateThread() { Stop(); }

void CalculateThread::Calculate(std::function<void()> action) {
  {
    std::lock_guard lock(m_mutex);
    if (!m_isRunning) return;
    // One slot, not a queue: an action the worker has not taken yet is replaced and never runs.
    m_action = std::move(action);
  }
  m_wake.notify_one();
}

void CalculateThread::Stop() {
  {
    std::lock_guard lock(m_mutex);
    // An action already pending still runs before the worker leaves its loop.
    m_isRunning = false;
  }
  m_wake.notify_one();
  if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
  if (eng::App* app = eng::App::TryCurrent()) {
    if (m_quitHandlerAdded) app->onApplicationQuit.Remove(ENG_METHOD(this, OnQuit));
    if (m_drainHook) app->RemoveHook(m_drainHook);
  }
  m_quitHandlerAdded = false;
  m_drainHook = 0;
  // The hook is gone by now, so errors of the last action are logged here.
  DrainErrors();
}

bool CalculateThread::IsRunning() const {
  std::lock_guard lock(m_mutex);
  return m_isRunning;
}

bool CalculateThread::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(m_mutex);
  return m_idle.wait_for(lock, timeout, [this] { return !m_busy && !m_action; });
}

void CalculateThread::OnQuit() { Stop(); }

void CalculateThread::DrainErrors() {
  std::deque<std::string> errors;
  {
    std::lock_guard lock(m_mutex);
    errors.swap(m_errors);
  }
  for (const std::string& e : errors) eng::Log::Error(e);
}

void CalculateThread::ThreadRun() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait(lock, [this] { return m_action || !m_isRunning; });
    if (!m_action) break;  // stopped with nothing pending
    // Taken out before it runs, so a calculation posted meanwhile stays pending.
    std::function<void()> action = std::move(m_action);
    // A moved-from std::function has an unspecified state, and both waits test m_action for
    // emptiness.
    m_action = nullptr;
    // Set before unlocking, so WaitIdle cannot mistake the emptied slot for idleness.
    m_busy = true;
    lock.unlock();
    std::string error;
    try {
      action();
    } catch (const std::exception& e) {
      error = std::string("CalculateThread: ") + e.what();
    } catch (...) {
      error = "CalculateThread: unknown error";
    }
    lock.lock();
    if (!error.empty()) m_errors.push_back(std::move(error));
    m_busy = false;
    m_idle.notify_all();
  }
  m_idle.notify_all();
}

}  // namespace Game
