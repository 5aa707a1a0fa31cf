#pragma once
// A scene-bound system with an empty per-frame step; nothing in the game calls it yet.
#include "framework/core/MonoSingleton.h"

namespace Game {

class InputSystem : public Framework::MonoSingleton<InputSystem> {
 public:
  void Update() {}

 protected:
  void OnInit() override;
};

}  // namespace Game
