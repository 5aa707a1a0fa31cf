#pragma once
#include "engine/core/DateTime.h"

namespace Game::Framework {

class DateUtil {
 public:
  // Same year, month and day, whatever the times of day.
  static bool IsSameDay(const eng::DateTime& d1, const eng::DateTime& d2) { return d1.Date() == d2.Date(); }
};

}  // namespace Game::Framework
