/*
 * Ties the Sign red dot to a check that needs both the unlocked function and a possible sign-in.
 * Registering runs the check at once, so the player data must be usable by OnLoad.
 */
#include "data/system/SignSystem.h"

#include "data/config/FuncId.h"
#include "data/config/RedDotType.h"
#include "data/player/FuncData.h"
#include "data/player/SignData.h"
#include "data/system/RedDotSystem.h"

namespace Game {

void SignSystem::OnLoad() {
  RedDotSystem::instance()->AddCheckFunction(cfg::RedDotType::Sign, [] { return SignSystem::instance()->CheckSign(); });
}

void SignSystem::OnUnload() { RedDotSystem::instance()->RemoveCheckFunction(cfg::RedDotType::Sign); }

bool SignSystem::CheckSign() const {
  return FuncData::instance()->IsUnlock(static_cast<int>(Config::FuncId::Sign)) && SignData::instance()->CanSign();
}

}  // namespace Game
