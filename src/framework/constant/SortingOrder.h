#pragma once
// Rendering orders of the layers.

namespace Game::Framework {

struct SortingOrder {
  static constexpr int BUBBLE = 1;
  static constexpr int EFFECT = 2;
  static constexpr int NormalRootUI = 10;
  static constexpr int ModalRootUI = 20;
  static constexpr int GUIDE = 23;
};

}  // namespace Game::Framework
