#pragma once
// A Java interface proxy that records every report with the thread it came on, and a wait
// for reports that come from another thread.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/native/JavaProxy.h"

namespace test {

class RecordingProxy : public eng::JavaProxy {
 public:
  struct Report {
    std::string method;
    eng::JavaArgs args;
    std::thread::id thread;
  };
  RecordingProxy(std::string interfaceName, std::vector<std::string> methods) : JavaProxy(std::move(interfaceName)) {
    for (auto& m : methods)
      Bind(m, [this, m](const eng::JavaArgs& a) {
        std::lock_guard lock(m_mutex);
        m_reports.push_back({m, a, std::this_thread::get_id()});
        return eng::JavaValue{};
      });
  }
  std::vector<Report> reports() {
    std::lock_guard lock(m_mutex);
    return m_reports;
  }
  std::vector<std::string> methods() {
    std::vector<std::string> out;
    for (auto& r : reports()) out.push_back(r.method);
    return out;
  }

 private:
  std::mutex m_mutex;
  std::vector<Report> m_reports;
};

// Polls until done or five seconds have passed.
inline bool WaitFor(const std::function<bool()>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test
