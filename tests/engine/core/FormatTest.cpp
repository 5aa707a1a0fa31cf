/*
 * Checks a formatter that fills numbered holes from its arguments and leaves unmatched or unclosed
 * ones as written.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace {

TEST(Format, FillsNumberedHolesAndLeavesUnknownOnesAsWritten) {
  struct Case {
    std::string got, want;
  };
  // 2.25 is exact in binary, a true tie, and one decimal rounds it to the even digit: 2.2.
  const Case cases[] = {
      {eng::Format("module : {0} is not loaded.", "Hall"), "module : Hall is not loaded."},
      {eng::Format("{1}/{0}", 3, 10), "10/3"},
      {eng::Format("{0:0.00}m", 1.999), "2.00m"},
      {eng::Format("{0:F1}", 2.25f), "2.2"},
      {eng::Format("{0:0}k", 12.0), "12k"},
      {eng::Format("{{literal}} {0}", true), "{literal} True"},
      {eng::Format("{2} and {x}", 1), "{2} and {x}"},
      {eng::Format("open {0", 1), "open {0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
