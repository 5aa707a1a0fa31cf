/*
 * Registers the Level red-dot check on load and removes it on unload, so the two must stay paired.
 */
#include "data/system/LevelSystem.h"

#include "data/system/RedDotSystem.h"

namespace Game {

void LevelSystem::OnLoad() {
  RedDotSystem::instance()->AddCheckFunction(cfg::RedDotType::Level, [] { return CheckLevel(); });
}

void LevelSystem::OnUnload() { RedDotSystem::instance()->RemoveCheckFunction(cfg::RedDotType::Level); }

}  // namespace Game
