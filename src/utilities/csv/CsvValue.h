#pragma once
// The five value types a CSV column can hold: their names as the tables write them, and
// their text forms. Numbers are read and written in the C locale, so a table means the
// same on every machine whatever the user's locale.
#include <string>
#include <type_traits>

namespace Game::Utilities {

namespace CsvText {
// Throw std::invalid_argument when the whole cell (blanks around it allowed) is not a
// number of that type, std::out_of_range when it does not fit.
int ParseInt(const std::string& text);
float ParseFloat(const std::string& text);
double ParseDouble(const std::string& text);
// Trimmed and lower-cased "true" or "false"; anything else is an argument error naming
// the row, the column and the cell as it stands.
bool ParseBool(const std::string& text, int row, int column);
// Shortest text that reads back as the same value.
std::string FormatFloat(float v);
std::string FormatDouble(double v);
}  // namespace CsvText

// Types that no column can hold: their fields are cleared on reading and written under
// their own type name.
template <class T>
struct CsvValue {
  static constexpr bool kSupported = false;
};

template <>
struct CsvValue<bool> {
  static constexpr bool kSupported = true;
  static constexpr const char* kTypeName = "Boolean";
  static constexpr const char* kColumnType = "bool";
  static bool Parse(const std::string& t, int row, int col) { return CsvText::ParseBool(t, row, col); }
  static std::string Format(bool v) { return v ? "True" : "False"; }
};

template <>
struct CsvValue<double> {
  static constexpr bool kSupported = true;
  static constexpr const char* kTypeName = "Double";
  static constexpr const char* kColumnType = "double";
  static double Parse(const std::string& t, int, int) { return CsvText::ParseDouble(t); }
  static std::string Format(double v) { return CsvText::FormatDouble(v); }
};

template <>
struct CsvValue<int> {
  static constexpr bool kSupported = true;
  static constexpr const char* kTypeName = "Int32";
  static constexpr const char* kColumnType = "int";
  static int Parse(const std::string& t, int, int) { return CsvText::ParseInt(t); }
  static std::string Format(int v) { return std::to_string(v); }
};

template <>
struct CsvValue<std::string> {
  static constexpr bool kSupported = true;
  static constexpr const char* kTypeName = "String";
  static constexpr const char* kColumnType = "string";
  static std::string Parse(const std::string& t, int, int) { return t; }
  static std::string Format(const std::string& v) { return v; }
};

template <>
struct CsvValue<float> {
  static constexpr bool kSupported = true;
  static constexpr const char* kTypeName = "Single";
  static constexpr const char* kColumnType = "float";
  static float Parse(const std::string& t, int, int) { return CsvText::ParseFloat(t); }
  static std::string Format(float v) { return CsvText::FormatFloat(v); }
};

}  // namespace Game::Utilities
