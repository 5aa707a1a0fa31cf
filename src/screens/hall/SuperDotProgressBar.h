#pragma once
// A row of three-state dots (one SwitchLayout per child: 0 off, 1 on, 2 the next mark on
// the first dot still off) for a pet's awakening progress.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/SwitchLayout.h"

namespace Game {

class SuperDotProgressBar : public Framework::TfObject {
 public:
  static constexpr int kOff = 0, kOn = 1, kNext = 2;

  void SetMax(int value);
  void SetValue(int value);
  void EnableNextSign(bool value);
  // Indices 0 to the number of dots minus 1.
  eng::Vector3 GetDotPosition(int index) const;
  int value() const { return m_Value; }
  int max() const { return m_Max; }

 protected:
  void OnInit() override;

 private:
  void Refresh();

  std::vector<eng::Handle<Framework::SwitchLayout>> m_TabList;
  int m_Value = 0;
  int m_Max = 0;
  bool m_NextSignEnable = false;
};

}  // namespace Game
