#pragma once
// The engine log: info, warning and error lines, switched by one flag.
// Tests may install a sink to read what was logged.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Format.h"

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  template <class... A>
  static void InfoF(std::string_view p, const A&... a) {
    if (s_enabled) Info(Format(p, a...));
  }
  template <class... A>
  static void WarningF(std::string_view p, const A&... a) {
    if (s_enabled) Warning(Format(p, a...));
  }
  template <class... A>
  static void ErrorF(std::string_view p, const A&... a) {
    if (s_enabled) Error(Format(p, a...));
  }

  static void Write(LogLevel level, std::string_view text);
  static bool enabled() { return s_enabled; }
  static void SetEnabled(bool on) { s_enabled = on; }
  // Replaces the sink (the default prints to stderr); returns the previous one.
  static Sink SetSink(Sink sink);

  // The latest lines written, oldest first (at most kHistory, whatever the sink), and how
  // many were ever written, so a viewer can tell when to refresh.
  static constexpr size_t kHistory = 200;
  static std::vector<std::pair<LogLevel, std::string>> Recent();
  static size_t lineCount();

 private:
  static inline bool s_enabled = true;
};

}  // namespace eng
