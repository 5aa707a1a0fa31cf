#pragma once
// Keeps count of the dropped bubbles that have not scored yet. The bubbles fall on the
// physics world and score when they touch "Ground" (Bubble::OnGround); this controller lets
// a shot wait for them and lands the stragglers at once, so a bubble that never reaches the
// ground cannot hang a turn.
#include <memory>
#include <vector>

#include "board/BubbleFallDriver.h"
#include "engine/core/Component.h"

namespace Game {

class BubbleFallController : public eng::Component, public BubbleFallDriver {
  ENG_COMPONENT(BubbleFallController)

 public:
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
  };
  std::vector<Fall> m_falls;
  float m_lastStart = -1;
};

}  // namespace Game
