#pragma once
// Every board effect id that level play plays; the board's EffectType holds the ones its
// reactions request.
#include "board/EffectType.h"

namespace Game::EffectIds {

using namespace Game::EffectType;
constexpr int Bomb1 = -1;
constexpr int BubbleShake = 13;
constexpr int PopLight = 16;

}  // namespace Game::EffectIds
