#pragma once
// The shop's countdowns: the time left until a refresh, as "HH:mm:ss" of a date-time whose
// ticks are that time (so hours run from 00 to 23).
#include <string>

#include "engine/core/DateTime.h"

namespace Game::ShopTime {

// The start of tomorrow.
eng::DateTime NextMidnight(eng::DateTime now);
// The next sale re-roll: today's noon until 11:59:59, else the start of tomorrow.
eng::DateTime NextSaleRoll(eng::DateTime now);
std::string Left(eng::DateTime now, eng::DateTime target);

}  // namespace Game::ShopTime
