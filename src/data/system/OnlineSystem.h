#pragma once
// Pays the online reward row that today's counted time has reached, and drives the Online
// red dot while the hall is loaded.
#include "data/system/ISystem.h"
#include "engine/core/Math.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class OnlineSystem : public Framework::MonoSingleton<OnlineSystem>, public ISystem {
 public:
  void OnLoad() override;
  void OnUnload() override;

  // The current row exists and is due.
  bool CheckOnline() const;
  // Too early: the toast "时间未到" and nothing else. Due: the item is granted with its
  // effect from position, the chime plays and the next row becomes current.
  void ReceiveReward(eng::Vector3 position);
};

}  // namespace Game
