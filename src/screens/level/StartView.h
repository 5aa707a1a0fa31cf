#pragma once
// The dialog between choosing a level on the map and playing it: level, best stars, goal,
// the pet line-up and whether the super-emit booster is on. Start loads module "Game"; the
// caller has chosen the level (GameData.level) and checked the lives.
#include "screens/level/LevelDialogView.h"

namespace Game {

class StartView : public LevelDialogView {
 public:
  void UpdatePetFightList() { ShowLineUp(); }
  void OnBtnStartClick();

 protected:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace Game
