#pragma once
// One stored gift box and its unlock timer (local date-time ticks).
#include <cstdint>
#include <optional>

#include "data/player/StoredList.h"

namespace Game {

struct GiftInfo {
  int id = 0;              // the box's item id
  bool unlock = false;     // the timer has been started
  int64_t unlockTime = 0;  // when stored; then when the timer started
  int64_t createTime = 0;
  int64_t speedUpTime = 0;
};

GAME_STORED_RECORD(GiftInfo, id, unlock, unlockTime, createTime, speedUpTime)

// A slot: null when empty.
template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void to_json(BasicJsonType& j, const std::optional<GiftInfo>& slot) {
  if (slot) j = *slot;
  else j = nullptr;
}
template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void from_json(const BasicJsonType& j, std::optional<GiftInfo>& slot) {
  if (j.is_null()) slot.reset();
  else slot = j.template get<GiftInfo>();
}

}  // namespace Game
