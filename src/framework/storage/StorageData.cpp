/*
 * Parses the stored text of 64-bit integers and bools for StorageData. Both parsers drop
 * surrounding white space, need all that remains to match, and leave out untouched when they
 * return false.
 */
#include "framework/storage/StorageData.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Game::Framework::storage_detail {

namespace {
std::string Trim(const std::string& s) {
  auto b = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
  // For blank text b is the end and e the beginning, so the b < e test yields an empty string.
  auto e = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
  return b < e ? std::string(b, e) : std::string();
}
}  // namespace

bool ParseInt64(const std::string& text, int64_t& out) {
  std::string t = Trim(text);
  const char* first = t.data();
  const char* last = t.data() + t.size();
  // std::from_chars rejects a leading plus sign, so it is skipped here.
  if (first != last && *first == '+') ++first;
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(first, last, v);
  // The ptr test refuses "12a", where from_chars stops after 12; an out-of-range number sets ec.
  if (ec != std::errc() || ptr != last || first == last) return false;
  out = v;
  return true;
}

bool ParseBool(const std::string& text, bool& out) {
  std::string t = Trim(text);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (t == "true") {
    out = true;
    return true;
  }
  if (t == "false") {
    out = false;
    return true;
  }
  return false;
}

}  // namespace Game::Framework::storage_detail
