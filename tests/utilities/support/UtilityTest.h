#pragma once
// Helpers of the utilities' tests: the log lines a test caused, shell commands and the
// Python peers they run (bounded by a time-out so a stuck peer cannot hang the suite).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "TestPaths.h"
#include "engine/core/Log.h"

namespace utest {

class LogCapture {
 public:
  LogCapture() {
    m_previous = eng::Log::SetSink([this](eng::LogLevel level, const std::string& text) {
      std::lock_guard lock(m_mutex);
      (level == eng::LogLevel::Error ? m_errors : m_infos).push_back(text);
    });
  }
  ~LogCapture() { eng::Log::SetSink(m_previous); }
  // Socket threads log too, so lines are read under the lock.
  bool HasError(const std::string& part) const { return Has(m_errors, part); }
  bool HasInfo(const std::string& part) const { return Has(m_infos, part); }

 private:
  bool Has(const std::vector<std::string>& lines, const std::string& part) const {
    std::lock_guard lock(m_mutex);
    for (const auto& l : lines) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }
  eng::Log::Sink m_previous;
  mutable std::mutex m_mutex;
  std::vector<std::string> m_errors;
  std::vector<std::string> m_infos;
};

inline std::string DataPath(const std::string& name) { return std::string(BUBBLES_TEST_DATA_DIR) + "/" + name; }

// Runs a shell command, at most 30 s; its exit status (0 on success).
inline int Run(const std::string& command) {
  const int status = std::system(("timeout 30 " + command).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Python(const std::string& script) { return "python3 " + DataPath(script); }

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A Python peer started in the background; its first output line is read at once (the
// peer prints its port or "ready" there), the rest when it ends.
class PythonPeer {
 public:
  explicit PythonPeer(const std::string& scriptAndArgs) {
    m_pipe = ::popen(("timeout 30 " + Python(scriptAndArgs)).c_str(), "r");
    if (m_pipe) m_firstLine = ReadLine();
  }
  ~PythonPeer() { Finish(); }
  PythonPeer(const PythonPeer&) = delete;
  PythonPeer& operator=(const PythonPeer&) = delete;

  const std::string& firstLine() const { return m_firstLine; }
  // Waits for the peer to end; its exit status and the rest of its output.
  int Finish() {
    if (m_pipe) {
      std::string line;
      while (!(line = ReadLine()).empty()) m_rest += line + "\n";
      const int status = ::pclose(m_pipe);
      m_pipe = nullptr;
      m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return m_status;
  }
  const std::string& rest() const { return m_rest; }

 private:
  std::string ReadLine() {
    std::string line;
    int c;
    while ((c = std::fgetc(m_pipe)) != EOF && c != '\n') line += static_cast<char>(c);
    return line;
  }
  FILE* m_pipe = nullptr;
  std::string m_firstLine;
  std::string m_rest;
  int m_status = -1;
};

}  // namespace utest
