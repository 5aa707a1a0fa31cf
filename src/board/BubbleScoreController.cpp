/*
 * Routes each score number to the handler of its colour. The constructor keys five handlers 1 to
 * 5; PlayScore picks one through StyleColor and turns the world position into the container's
 * local space, which the handler expects.
 */
#include "board/BubbleScoreController.h"

#include <random>

#include "engine/core/Transform.h"

namespace Game {

BubbleScoreController::BubbleScoreController(eng::Transform* transform) : m_transform(transform) {
  const std::pair<int, const char*> styles[] = {
      {3, "ScoreRed"}, {5, "ScoreYellow"}, {4, "ScoreGreen"}, {1, "ScoreBlue"}, {2, "ScorePurple"}};
  for (auto [color, name] : styles) {
    eng::Transform* t = transform ? transform->Find(name) : nullptr;
    // A template that is not found still gets a handler, with a null source.
    m_effectHandlers[color] = std::make_unique<BubbleScoreHandler>(t ? &t->gameObject() : nullptr);
  }
  m_random = [](int lo, int hi) {
    static thread_local std::mt19937 rng{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
}

// Colours above 5 are randomised too: 6 gives a random 1 to 5, while 3 stays 3.
int BubbleScoreController::StyleColor(int color) const { return (color <= 0 || color > 5) ? m_random(1, 5) : color; }

BubbleScoreHandler* BubbleScoreController::handler(int color) const {
  auto it = m_effectHandlers.find(color);
  return it == m_effectHandlers.end() ? nullptr : it->second.get();
}

void BubbleScoreController::PlayScore(int score, int color, eng::Vector3 position) {
  BubbleScoreHandler* h = handler(StyleColor(color));
  if (!h) return;
  eng::Vector3 local = m_transform ? m_transform->InverseTransformPoint(position) : position;
  h->PlayScore(score, local);
}

}  // namespace Game
