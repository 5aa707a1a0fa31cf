/*
 * Holds a weak entry for each dropped bubble until it is stopped, landed or destroyed. StartFall
 * adds entries, StopFall and Update remove them, and LandAll forces the remaining bubbles to
 * score.
 */
#include "play/BubbleFallController.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/BubbleMap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

void BubbleFallController::StartFall(BubbleMap& board, Bubble& bubble, eng::Vector2) {
  m_falls.push_back({bubble.weak_from_this(), &board});
  m_lastStart = eng::Time::time();
}

void BubbleFallController::StopFall(Bubble& bubble) {
  std::erase_if(m_falls, [&](const Fall& f) {
    auto b = f.bubble.lock();
    return !b || b.get() == &bubble;
  });
}

void BubbleFallController::LandAll() {
  // The loop runs over a copy with the member list already empty, so a StopFall or StartFall made
  // during OnGround cannot disturb it.
  auto falls = m_falls;
  m_falls.clear();
  for (auto& f : falls) {
    auto b = f.bubble.lock();
    if (!b || !f.board) continue;
    // An inactive object scores in the same call instead of after the landing pause.
    if (eng::Transform* t = b->transform()) t->gameObject().SetActive(false);
    b->OnGround(*f.board);
  }
}

void BubbleFallController::Update() {
  std::erase_if(m_falls, [](const Fall& f) { return f.bubble.expired(); });
}

}  // namespace Game
