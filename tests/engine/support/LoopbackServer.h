#pragma once
// An HTTP server on 127.0.0.1 and a free port, for tests of the web client and the content
// update. Routes are added before Start; Stop (or the destructor) releases stalled handlers.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/support/StepUntil.h"

namespace test {

class LoopbackServer {
 public:
  httplib::Server& server() { return m_server; }

  void Start() {
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // A stop before the listen loop runs would be lost and the join would hang.
    while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Stop() {
    Release();
    if (m_thread.joinable()) {
      m_server.stop();
      m_thread.join();
    }
  }
  ~LoopbackServer() { Stop(); }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

  // A handler that stalls blocks here until the server stops.
  void Stall() {
    std::unique_lock lock(m_mutex);
    m_cv.wait(lock, [this] { return m_released; });
  }
  void Release() {
    std::lock_guard lock(m_mutex);
    m_released = true;
    m_cv.notify_all();
  }

 private:
  httplib::Server m_server;
  std::thread m_thread;
  int m_port = 0;
  std::mutex m_mutex;
  std::condition_variable m_cv;
  bool m_released = false;
};

}  // namespace test
