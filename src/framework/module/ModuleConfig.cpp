/*
 * Builds the registry rows on the first call and returns the same list from then on.
 */
#include "framework/module/ModuleConfig.h"

#include "framework/module/GameEditModule.h"
#include "framework/module/GameModule.h"
#include "framework/module/HallModule.h"
#include "framework/module/LoginModule.h"
#include "framework/module/ModuleConst.h"

namespace Game::Framework {

const std::vector<ModuleInfo>& ModuleConfig::Value() {
  // The last value of a row is its persistent flag; with false throughout, entering one module
  // makes the manager unload the loaded others.
  static const std::vector<ModuleInfo> rows = {
      {ModuleConst::Login, ModuleTypeOf<Game::LoginModule>("Game.LoginModule"), false},
      {ModuleConst::Hall, ModuleTypeOf<Game::HallModule>("Game.HallModule"), false},
      {ModuleConst::GameEdit, ModuleTypeOf<Game::GameEditModule>("Game.GameEditModule"), false},
      {ModuleConst::Game, ModuleTypeOf<Game::GameModule>("Game.GameModule"), false},
  };
  return rows;
}

}  // namespace Game::Framework
