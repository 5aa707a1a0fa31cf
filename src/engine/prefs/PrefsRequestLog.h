#pragma once
// An append-only record of every change the game asks of the stored preferences, one line
// per request, written straight to the file so a killed process leaves every line it
// finished. Crash tests compare the store after a kill with it. Off unless opened.
#include <string>

namespace eng {

class PrefsRequestLog {
 public:
  // Appends to path (created if missing); false when it cannot be opened.
  static bool Open(const std::string& path);
  static void Close();
  static bool IsOpen();
  // One line: "<frame>\t<kind>\t<key>\t<value>\n", kind 'i' int, 'f' float, 's' string,
  // 'd' delete, 'D' delete all; tab, newline and backslash in key and value are escaped
  // as \t, \n and \\.
  static void Record(char kind, const std::string& key, const std::string& value);
  static std::string Escape(const std::string& text);
  static std::string Unescape(const std::string& text);
};

}  // namespace eng
