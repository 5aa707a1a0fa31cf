#pragma once
// The dialog of a lost level: the level's best stars so far, its goal, the pet line-up and
// the super-emit booster, with retry (which needs the lives a level costs) and give up.
// Level play sets the two callbacks once at load.
#include <functional>

#include "screens/level/LevelDialogView.h"

namespace Game {

class LoseView : public LevelDialogView {
 public:
  std::function<void()> OnRetry;
  std::function<void()> OnFailClose;

  void OnBtnStart();
  void OnBtnClose();

 protected:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace Game
