#include "play/BubbleFallController.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/BubbleMap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

void BubbleFallController::StartFall(BubbleMap& board, Bubble& bubble, eng::Vector2 force) {
  m_falls.push_back({bubble.weak_from_this(), &board, {force.x * ForceScale, force.y * ForceScale}, false});
  m_lastStart = eng::Time::time();
}

void BubbleFallController::StopFall(Bubble& bubble) {
  std::erase_if(m_falls, [&](const Fall& f) {
    auto b = f.bubble.lock();
    return !b || b.get() == &bubble;
  });
}

void BubbleFallController::LandAll() {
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
  float dt = eng::Time::deltaTime();
  // OnGround may re-enter StopFall, so the list is walked by copy of what is due.
  std::vector<std::pair<std::shared_ptr<Bubble>, BubbleMap*>> landed;
  for (auto& f : m_falls) {
    auto b = f.bubble.lock();
    if (!b || f.grounded) continue;
    eng::Transform* t = b->transform();
    if (!t) continue;
    f.velocity.y -= Gravity * dt;
    eng::Vector3 p = t->position();
    p.x += f.velocity.x * dt;
    p.y += f.velocity.y * dt;
    t->SetPosition(p);
    if (p.y <= m_groundY) {
      f.grounded = true;
      landed.emplace_back(b, f.board);
    }
  }
  std::erase_if(m_falls, [](const Fall& f) { return f.bubble.expired(); });
  for (auto& [b, board] : landed) b->OnGround(*board);
}

}  // namespace Game
