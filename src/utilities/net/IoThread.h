#pragma once
// An asio context with its own thread, for one framed handler: the receive and accept
// loops run there. Stops and joins when destroyed; Run executes work there and waits.
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <functional>
#include <thread>

namespace Game::Utilities {

class IoThread {
 public:
  IoThread();
  ~IoThread();
  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  asio::io_context& context() { return m_context; }
  bool IsCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }
  // Runs fn on the thread (at once when called there) and waits for it; fn's exception
  // is thrown here.
  void Run(const std::function<void()>& fn);
  // Stops the thread without running what is still queued; the owner closes its sockets
  // with Run first. Not from the thread itself.
  void Stop();

 private:
  asio::io_context m_context;
  asio::executor_work_guard<asio::io_context::executor_type> m_guard;
  std::thread m_thread;
};

}  // namespace Game::Utilities
