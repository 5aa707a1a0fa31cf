#pragma once
namespace Game::Framework {

// The registry names of the four modules.
struct ModuleConst {
  static constexpr const char* Login = "Login";
  static constexpr const char* Hall = "Hall";
  static constexpr const char* Game = "Game";
  static constexpr const char* GameEdit = "GameEdit";
};

}  // namespace Game::Framework
