/*
 * Picks a unit by size, cuts the value with an integer division, then prints it with fixed
 * decimals.
 */
#include "framework/core/NumberUtil.h"

#include <cstdio>

namespace Game::Framework {

namespace {
std::string Fixed(double v, int decimals, const char* suffix) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f%s", decimals, v, suffix);
  return buf;
}
}  // namespace

// 1,234,567 / 10,000 is 123, shown as "1.23m". Negative values take the first branch and are
// printed in full.
std::string NumberUtil::ToString(int value) {
  if (value < 1'000'000) return std::to_string(value);
  if (value < 1'000'000'000) return Fixed((value / 10'000) / 100.0, 2, "m");
  return Fixed((value / 10'000'000) / 100.0, 2, "b");
}

// The decimal goes once three digits stand before the unit: 12,345 gives "12.3k", 123,456 gives
// "123k".
std::string NumberUtil::ToResString(int value) {
  if (value < 10'000) return std::to_string(value);
  if (value < 100'000) return Fixed((value / 100) / 10.0, 1, "k");
  if (value < 1'000'000) return Fixed(value / 1'000, 0, "k");
  if (value < 100'000'000) return Fixed((value / 100'000) / 10.0, 1, "m");
  if (value < 1'000'000'000) return Fixed(value / 1'000'000, 0, "m");
  return Fixed((value / 100'000'000) / 10.0, 1, "b");
}

}  // namespace Game::Framework
