#pragma once
// Shortens large numbers for display. Divisions are integer divisions done first, so the
// shortened forms are cut, never rounded up (1,999,999 is "1.99m").
#include <string>

namespace Game::Framework {

class NumberUtil {
 public:
  // Resource bar: digits up to 999,999, then "0.00m", then "0.00b".
  static std::string ToString(int value);
  // Resource counters: digits up to 9,999, then "0.0k", "0k", "0.0m", "0m", "0.0b".
  static std::string ToResString(int value);
};

}  // namespace Game::Framework
