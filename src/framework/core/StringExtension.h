#pragma once
// File-name helpers: both search for the last '.'.
#include <string>
#include <string_view>

namespace Game::Framework {

class StringExtension {
 public:
  // ".png" for "a.b.png"; empty when there is no dot.
  static std::string Extension(std::string_view str) {
    auto dot = str.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(str.substr(dot));
  }
  // "a.b" for "a.b.png"; the whole text when there is no dot.
  static std::string NameWithoutExtension(std::string_view str) {
    auto dot = str.rfind('.');
    return std::string(dot == std::string_view::npos ? str : str.substr(0, dot));
  }
};

}  // namespace Game::Framework
