/*
 * Expands numbered holes in a text pattern into already rendered arguments. One left-to-right pass
 * copies plain characters, turns doubled braces into single ones and replaces each valid hole with
 * the argument's text, or with its number when the hole's format yields a decimal count. Malformed
 * holes stay visible in the output instead of raising an error.
 */
#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>

namespace eng::detail {

namespace {
// Counts the decimals a pattern asks for: "F2" -> 2, "0.00" -> 2, "0" -> 0, "" -> -1.
int DecimalsOf(std::string_view pattern) {
  // -1 makes the caller use the argument's default text.
  if (pattern.empty()) return -1;
  if (pattern[0] == 'F' || pattern[0] == 'f' || pattern[0] == 'N' || pattern[0] == 'n') {
    return pattern.size() > 1 ? std::atoi(std::string(pattern.substr(1)).c_str()) : 2;
  }
  auto dot = pattern.find('.');
  if (dot == std::string_view::npos) return 0;
  int n = 0;
  // Counting stops at the first character that is neither 0 nor #, so "0.0#" gives 2.
  for (size_t i = dot + 1; i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#'); ++i) ++n;
  return n;
}
}  // namespace

std::string FormatImpl(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    char ch = pattern[i];
    // Escapes are tested before holes, so "{{0}}" prints {0} and consumes no argument.
    if (ch == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (ch == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (ch != '{') {
      out += ch;
      continue;
    }
    size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    std::string_view hole = pattern.substr(i + 1, close - i - 1);
    std::string_view holeFormat;
    if (auto colon = hole.find(':'); colon != std::string_view::npos) {
      holeFormat = hole.substr(colon + 1);
      hole = hole.substr(0, colon);
    }
    size_t index = 0;
    bool ok = !hole.empty();
    for (char d : hole) {
      if (d < '0' || d > '9') {
        ok = false;
        break;
      }
      // Decimal digits accumulate: "12" goes 1, then 12.
      index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (!ok || index >= args.size()) {
      out.append(pattern.substr(i, close - i + 1));
    } else {
      const FormatArg& a = args[index];
      int decimals = a.isNumber ? DecimalsOf(holeFormat) : -1;
      if (decimals >= 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, a.number);
        out += buf;
      } else {
        out += a.text;
      }
    }
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return out;
}

}  // namespace eng::detail
