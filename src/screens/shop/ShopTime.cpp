/*
 * Computes refresh times and formats the time left from the moment the caller passes in.
 */
#include "screens/shop/ShopTime.h"

namespace Game::ShopTime {

eng::DateTime NextMidnight(eng::DateTime now) { return now.Date().AddDays(1); }

// 10:30 gives 12:00 the same day; 12:00 gives the coming midnight.
eng::DateTime NextSaleRoll(eng::DateTime now) { return now.Hour() <= 11 ? now.Date().AddHours(12) : NextMidnight(now); }

std::string Left(eng::DateTime now, eng::DateTime target) {
  eng::TimeSpan left = target - now;
  // A target already passed shows 00:00:00.
  if (left.ticks < 0) left.ticks = 0;
  return eng::DateTime(left.ticks).ToString("HH:mm:ss");
}

}  // namespace Game::ShopTime
