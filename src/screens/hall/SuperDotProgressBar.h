#pragma once
// A row of three-state dots (one SwitchLayout per child: 0 off, 1 on, 2 the next mark on
// the first dot still off) for a pet's awakening progress.
#include "engine/core/Math.h"
#include "framework/ui/SwitchLayout.h"
#include "screens/hall/DotRow.h"

namespace Game {

class SuperDotProgressBar : public DotRow<Framework::SwitchLayout> {
 public:
  static constexpr int kOff = 0, kOn = 1, kNext = 2;

  void EnableNextSign(bool value);
  // Indices 0 to the number of dots minus 1.
  eng::Vector3 GetDotPosition(int index) const;

 protected:
  void Repaint() override;

 private:
  bool m_NextSignEnable = false;
};

}  // namespace Game
