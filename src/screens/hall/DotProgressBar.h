#pragma once
// A row of dots (one Tab per child) that shows a small count against a small maximum.
#include "framework/ui/Tab.h"
#include "screens/hall/DotRow.h"

namespace Game {

class DotProgressBar : public DotRow<Framework::Tab> {
 protected:
  void Repaint() override;
};

}  // namespace Game
