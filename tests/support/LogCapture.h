#pragma once
// Captures the log's lines while alive, and puts the sink before it back after.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace test {

struct LogCapture {
  std::vector<std::string> lines;
  eng::Log::Sink previous;
  LogCapture() {
    previous = eng::Log::SetSink([this](eng::LogLevel, const std::string& s) { lines.push_back(s); });
  }
  ~LogCapture() { eng::Log::SetSink(previous); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // How many lines hold s.
  int Count(const std::string& s) const {
    int n = 0;
    for (auto& l : lines) n += l.find(s) != std::string::npos;
    return n;
  }
};

}  // namespace test
