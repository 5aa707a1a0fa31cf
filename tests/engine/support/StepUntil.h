#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/App.h"

namespace test {

// Steps frames until the condition holds; waits on real transfers, so it yields between
// frames. False after maxSeconds of real time.
inline bool StepUntil(eng::App& app, const std::function<bool()>& done, double maxSeconds = 20) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace test
