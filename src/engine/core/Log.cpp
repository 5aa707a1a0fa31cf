/*
 * Sends log lines to a bounded history and then to either the installed sink or stderr. One mutex
 * guards the history and the sink, both kept in function-local statics that are built on first
 * use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace eng {

namespace {
std::mutex& LogMutex() {
  static std::mutex m;
  return m;
}
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

struct History {
  std::deque<std::pair<LogLevel, std::string>> lines;
  size_t written = 0;
};
History& TheHistory() {
  static History h;
  return h;
}

// Under the log's lock.
void Remember(LogLevel level, const std::string& line) {
  History& h = TheHistory();
  h.lines.emplace_back(level, line);
  if (h.lines.size() > Log::kHistory) h.lines.pop_front();
  // Keeps growing after old lines are dropped: after 250 lines the history holds 200 and the count
  // is 250.
  ++h.written;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (!s_enabled) return;
  std::lock_guard lock(LogMutex());
  auto& sink = CurrentSink();
  std::string line(text);
  Remember(level, line);
  if (sink) {
    // Runs with the lock held, so a sink must not call back into the log.
    sink(level, line);
    return;
  }
  const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

std::vector<std::pair<LogLevel, std::string>> Log::Recent() {
  std::lock_guard lock(LogMutex());
  const History& h = TheHistory();
  return {h.lines.begin(), h.lines.end()};
}

size_t Log::lineCount() {
  std::lock_guard lock(LogMutex());
  return TheHistory().written;
}

}  // namespace eng
