#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {
std::mutex& LogMutex() { static std::mutex m; return m; }
Log::Sink& CurrentSink() { static Log::Sink sink; return sink; }
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (!s_enabled) return;
  std::lock_guard lock(LogMutex());
  auto& sink = CurrentSink();
  std::string line(text);
  if (sink) { sink(level, line); return; }
  const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(LogMutex());
  Sink old = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return old;
}

}  // namespace eng
