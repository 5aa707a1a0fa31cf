#pragma once
// A row of dots (one Tab per child) that shows a small count against a small maximum.
#include <vector>

#include "engine/core/Object.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/Tab.h"

namespace Game {

class DotProgressBar : public Framework::TfObject {
 public:
  // Shows the first value dots; above the number of dots it logs and changes nothing.
  void SetMax(int value);
  // Dots below value on; above max it logs and lights them all.
  void SetValue(int value);
  int value() const { return m_Value; }
  int max() const { return m_Max; }

 protected:
  void OnInit() override;

 private:
  std::vector<eng::Handle<Framework::Tab>> m_TabList;
  int m_Value = 0;
  int m_Max = 0;
};

}  // namespace Game
