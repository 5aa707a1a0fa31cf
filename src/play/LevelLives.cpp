/*
 * Reads the player's data without spending anything; a finite life count must be at least CostLife
 * to pass.
 */
#include "play/LevelLives.h"

#include "data/player/GameData.h"
#include "data/player/UserData.h"
#include "framework/constant/GameConst.h"

namespace Game {

bool LevelLives::CanStartLevel() {
  UserData* user = UserData::instance();
  return GameData::instance()->isEditorModel || user->infiniteLife.value() ||
         user->life.value() >= Framework::GameConst::CostLife;
}

}  // namespace Game
