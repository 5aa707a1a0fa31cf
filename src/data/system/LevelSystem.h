#pragma once
// The level feature system: answers the level red dot, which never lights.
#include "data/system/ISystem.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class LevelSystem : public Framework::MonoSingleton<LevelSystem>, public ISystem {
 public:
  void OnLoad() override;
  void OnUnload() override;
  static bool CheckLevel() { return false; }
};

}  // namespace Game
