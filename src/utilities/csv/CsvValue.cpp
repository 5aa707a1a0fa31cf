/*
 * Converts cells to numbers and booleans and numbers back to text, through the locale-free
 * from_chars and to_chars. The parsers trim the cell, demand that all of what remains is used and
 * throw otherwise, so a half-numeric cell never yields a value.
 */
#include "utilities/csv/CsvValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "engine/core/Format.h"

namespace Game::Utilities::CsvText {

namespace {

std::string_view Trim(std::string_view s) {
  // isspace is undefined for negative values, which bytes of UTF-8 text can be where char is
  // signed.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

template <class T>
T ParseNumber(const std::string& text, const char* typeName) {
  // Only one plus sign is dropped, and not before a minus: "+5" reads as 5, while "+-5", "++5" and
  // a lone "+" stay invalid.
  std::string_view s = Trim(text);
  // from_chars takes no leading '+', the tables' writers may.
  if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
  T value{};
  std::from_chars_result r{};
  if constexpr (std::is_floating_point_v<T>) {
    r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  } else {
    r = std::from_chars(s.data(), s.data() + s.size(), value);
  }
  // Tested first so that "3000000000" as an int is reported as too large, not as malformed.
  if (r.ec == std::errc::result_out_of_range) {
    throw std::out_of_range(eng::Format("value: {0} is out of the range of {1}", text, typeName));
  }
  // r.ptr shows where parsing stopped: for an int, "12abc" stops at 'a' and "1.5" at the point, so
  // both are refused.
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    throw std::invalid_argument(eng::Format("value: {0} is not a {1} number", text, typeName));
  }
  return value;
}

template <class T>
std::string FormatNumber(T v) {
  // The longest shortest-form double takes 24 characters, so the buffer cannot run out and r.ec
  // needs no check.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

int ParseInt(const std::string& text) { return ParseNumber<int>(text, "Int32"); }
float ParseFloat(const std::string& text) { return ParseNumber<float>(text, "Single"); }
double ParseDouble(const std::string& text) { return ParseNumber<double>(text, "Double"); }

// The row and column serve only the error message.
bool ParseBool(const std::string& text, int row, int column) {
  std::string lowered(Trim(text));
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lowered != "true" && lowered != "false") {
    throw std::invalid_argument(
        eng::Format("value: {2},row:{0},col{1} toLower not equal ture or false", row, column, text));
  }
  return lowered == "true";
}

std::string FormatFloat(float v) { return FormatNumber(v); }
std::string FormatDouble(double v) { return FormatNumber(v); }

}  // namespace Game::Utilities::CsvText
