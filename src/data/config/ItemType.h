#pragma once
// The kind of an item row, which decides where a grant of it goes.
#include <cstdint>

namespace Game::Enum {

enum class ItemType : int32_t {
  Currency = 1,
  Goods = 2,
  Ege = 3,
  Piece = 4,
  SkillBubble = 5,
};

}  // namespace Game::Enum
