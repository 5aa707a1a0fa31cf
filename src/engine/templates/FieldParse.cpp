/*
 * Converts attribute text to typed values, ignoring white space around it. ParseFloat is the base:
 * ParseFloats splits at commas and calls it for each part, and the vector, rect and colour readers
 * then check how many parts came back. Those readers write out only once the whole text has proved
 * valid.
 */
#include "engine/templates/FieldParse.h"

#include <charconv>
#include <cstdlib>

namespace eng::FieldParse {

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}
}  // namespace

bool ParseFloat(std::string_view s, float& out) {
  s = Trim(s);
  if (s.empty()) return false;
  // strtof needs a terminating zero, which a string_view doesn't promise.
  std::string tmp(s);
  char* end = nullptr;
  float v = std::strtof(tmp.c_str(), &end);
  // Refuses trailing text such as "1.5x".
  if (end != tmp.c_str() + tmp.size()) return false;
  out = v;
  return true;
}

bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  // from_chars takes a minus sign but no plus, so "+5" needs this.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  // "12px" stores 12 and still returns false, so out counts only when the result is true.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool ParseBool(std::string_view s, bool& out) {
  s = Trim(s);
  if (s == "true" || s == "1") {
    out = true;
    return true;
  }
  if (s == "false" || s == "0") {
    out = false;
    return true;
  }
  return false;
}

// An empty part is an error, so "1,,2" and "1,2," both fail; out then holds the parts read before
// it.
bool ParseFloats(std::string_view s, std::vector<float>& out) {
  out.clear();
  size_t start = 0;
  while (true) {
    size_t comma = s.find(',', start);
    float v;
    if (!ParseFloat(s.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start), v))
      return false;
    out.push_back(v);
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

bool ParseVector2(std::string_view s, Vector2& out) {
  std::vector<float> v;
  if (!ParseFloats(s, v) || v.size() != 2) return false;
  out = {v[0], v[1]};
  return true;
}

bool ParseVector3(std::string_view s, Vector3& out) {
  std::vector<float> v;
  if (!ParseFloats(s, v) || (v.size() != 2 && v.size() != 3)) return false;
  // Two numbers are enough: "3,4" gives (3, 4, 0).
  out = {v[0], v[1], v.size() == 3 ? v[2] : 0.0f};
  return true;
}

bool ParseRect(std::string_view s, Rect& out) {
  std::vector<float> v;
  if (!ParseFloats(s, v) || v.size() != 4) return false;
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

bool ParseColor(std::string_view s, Color& out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '#') {
    s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return false;
    // Alpha starts opaque for the six-digit form: "#FF8000" gives 255, 128, 0, 255.
    unsigned bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
      auto [p, ec] = std::from_chars(s.data() + i * 2, s.data() + i * 2 + 2, bytes[i], 16);
      // The end check catches a pair whose second character isn't a hex digit, such as "1G".
      if (ec != std::errc() || p != s.data() + i * 2 + 2) return false;
    }
    out = Color::FromRGBA8(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                           static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
    return true;
  }
  std::vector<float> v;
  if (!ParseFloats(s, v) || (v.size() != 3 && v.size() != 4)) return false;
  // These numbers are taken unscaled, with alpha 1 when only three are given.
  out = {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
  return true;
}

std::vector<std::string> SplitList(std::string_view s, char sep) {
  std::vector<std::string> out;
  // Empty text gives no items, yet empty items inside a list are kept: "a||b" gives three.
  if (s.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t p = s.find(sep, start);
    out.emplace_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

}  // namespace eng::FieldParse
