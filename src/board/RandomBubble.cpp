#include "board/RandomBubble.h"

#include <random>

namespace Game {

RandomBubble::RandomBubble() {
  static thread_local std::mt19937 rng{std::random_device{}()};
  m_bubbleType = 19;
  m_isActive = true;
  m_color = std::uniform_int_distribution<int>(1, 5)(rng);
}

}  // namespace Game
