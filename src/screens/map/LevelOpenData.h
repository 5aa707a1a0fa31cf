#pragma once
// How the level map was opened: from the hall menu, or on the way back from a level (the
// map then scrolls to the level just played and replays a win).
#include "framework/core/Singleton.h"

namespace Game {

enum class LevelOpenType { Hall = 0, Game = 1 };

class LevelOpenData : public Framework::Singleton<LevelOpenData> {
 public:
  LevelOpenType openType = LevelOpenType::Hall;
};

}  // namespace Game
