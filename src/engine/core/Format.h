#pragma once
// Composite formatting with numbered holes, as the system's messages are written:
// Format("module : {0} is not loaded.", name). A hole may carry a numeric pattern
// after a colon ("{0:0.00}", "{0:F1}") that fixes the number of decimals.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

namespace detail {
struct FormatArg {
  std::string text;   // the default rendering
  double number = 0;  // for numeric patterns
  bool isNumber = false;
};

template <class T>
FormatArg MakeFormatArg(const T& v) {
  FormatArg a;
  if constexpr (std::is_same_v<T, bool>) {
    a.text = v ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    a.isNumber = true;
    a.number = static_cast<double>(v);
    std::ostringstream os;
    if constexpr (std::is_floating_point_v<T>) os.precision(7);
    if constexpr (sizeof(T) == 1 && !std::is_same_v<T, bool>) os << static_cast<int>(v);
    else os << v;
    a.text = os.str();
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    a.text = std::string(std::string_view(v));
  } else {
    std::ostringstream os;
    os << v;
    a.text = os.str();
  }
  return a;
}

std::string FormatImpl(std::string_view pattern, const std::vector<FormatArg>& args);
}  // namespace detail

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatImpl(pattern, {detail::MakeFormatArg(args)...});
}

}  // namespace eng
