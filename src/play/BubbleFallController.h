#pragma once
// Moves dropped bubbles under gravity until they reach the ground line, then hands them to
// the board (Bubble::OnGround). It knows which falls have not scored yet, so a shot can wait
// for them, and can land the stragglers at once so a bubble that never lands cannot hang a turn.
#include <memory>
#include <vector>

#include "board/BubbleFallDriver.h"
#include "engine/core/Component.h"

namespace Game {

class BubbleFallController : public eng::Component, public BubbleFallDriver {
  ENG_COMPONENT(BubbleFallController)

 public:
  static constexpr float Gravity = 25.0f;      // units per second squared
  static constexpr float ForceScale = 0.01f;   // push of a fall into initial speed

  float m_groundY = -8.0f;  // world y of the ground line

  void StartFall(BubbleMap& board, Bubble& bubble, eng::Vector2 force) override;
  void StopFall(Bubble& bubble) override;

  // Falls started and not yet scored.
  int PendingCount() const { return static_cast<int>(m_falls.size()); }
  // Scaled time of the last StartFall; negative when none.
  float LastStartTime() const { return m_lastStart; }
  // Lands every pending fall now: each scores at once.
  void LandAll();
  void Clear() { m_falls.clear(); }

  void OnCloned(const eng::CloneMap&) override { m_falls.clear(); }

 protected:
  void Update() override;

 private:
  struct Fall {
    std::weak_ptr<Bubble> bubble;
    BubbleMap* board = nullptr;
    eng::Vector2 velocity;
    bool grounded = false;
  };
  std::vector<Fall> m_falls;
  float m_lastStart = -1;
};

}  // namespace Game
