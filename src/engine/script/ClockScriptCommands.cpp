// Scenario command "clock YYYY-MM-DD HH:MM:SS": from now on the local clock reads that
// time, advancing with the game's unscaled time, so day and half-day rules can be played
// through ("clock" again jumps).
#include <cstdio>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/script/ScriptDriver.h"

namespace eng {
namespace {

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("clock", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::string text = line.args.size() == 2 ? line.args[0] + " " + line.args[1] : std::string();
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6 || mo < 1 || mo > 12 || d < 1 ||
        d > 31 || h > 23 || mi > 59 || s > 59)
      return "expected: clock YYYY-MM-DD HH:MM:SS";
    DateTime base(y, mo, d, h, mi, s);
    double since = Time::unscaledTimeAsDouble();
    DateTime::SetClock([base, since] { return base.AddSeconds(Time::unscaledTimeAsDouble() - since); });
    return {};
  });
  return true;
}();

}  // namespace
}  // namespace eng
