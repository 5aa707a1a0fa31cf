#pragma once
// The Sign red dot: on while the sign-in function is unlocked and something can be signed.
// Nothing opens the sign-in yet; OnLoad at hall load and unlocking the function switch it on.
#include "data/system/ISystem.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class SignSystem : public Framework::MonoSingleton<SignSystem>, public ISystem {
 public:
  void OnLoad() override;
  void OnUnload() override;
  bool CheckSign() const;
};

}  // namespace Game
