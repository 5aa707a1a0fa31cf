#pragma once
// Where a banner sits on the screen.
namespace Game {

struct AdPosition {
  static constexpr const char* Bottom = "Bottom";
  static constexpr const char* Top = "Top";
};

}  // namespace Game
