/*
 * Appends one escaped, tab-separated line per request to a descriptor kept in a static slot, where
 * -1 means closed and makes Record do nothing.
 */
#include "engine/prefs/PrefsRequestLog.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Time.h"

namespace eng {

namespace {
int& Fd() {
  static int fd = -1;
  return fd;
}
}  // namespace

bool PrefsRequestLog::Open(const std::string& path) {
  Close();
  // O_APPEND puts each write at the current end of the file, and O_CLOEXEC keeps the descriptor
  // out of programs started by exec.
  Fd() = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  return Fd() >= 0;
}

void PrefsRequestLog::Close() {
  if (Fd() >= 0) ::close(Fd());
  Fd() = -1;
}

bool PrefsRequestLog::IsOpen() { return Fd() >= 0; }

void PrefsRequestLog::Record(char kind, const std::string& key, const std::string& value) {
  if (Fd() < 0) return;
  std::string line =
      std::to_string(Time::frameCount()) + '\t' + kind + '\t' + Escape(key) + '\t' + Escape(value) + '\n';
  // One write per line: a kill leaves whole lines and at most one torn last line.
  const char* p = line.data();
  size_t left = line.size();
  // write may take only part of the line, so the loop goes on from the first byte not yet written.
  while (left > 0) {
    ssize_t n = ::write(Fd(), p, left);
    if (n <= 0) return;
    p += n;
    left -= static_cast<size_t>(n);
  }
}

std::string PrefsRequestLog::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Escaping the backslash itself keeps a typed backslash and t distinct from a real tab.
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

std::string PrefsRequestLog::Unescape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
  }
  return out;
}

}  // namespace eng
