#pragma once
// Plays an animated effect from a pool of copies of its hidden template. An effect gives
// itself back at its animation's "end" event and calls a mid callback at "mid"; a copy
// without an animator raises both on a fixed timeline, so effects also end headless.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "play/BubbleEffectHandler.h"

namespace eng { class GameObject; }

namespace Game {

class AnimationEffectHandler : public BubbleEffectHandler {
 public:
  static constexpr float StandInLength = 0.5f;

  explicit AnimationEffectHandler(eng::Transform* source, int initCount = 0);

  void PlayEffect(eng::Transform* root, eng::Vector3 localPosition, eng::Vector3 rotation) override;
  void PlayMoveEffect(eng::Transform* root, eng::Vector3 from, eng::Vector3 to, std::function<void()> end) override;
  void PlayEffect(eng::Transform* root, eng::Vector3 localPosition, eng::Vector3 rotation,
                  std::function<void()> mid) override;
  int MadeCount() const override { return m_made; }
  int IdleCount() const override { return static_cast<int>(m_idle.size()); }

 protected:
  eng::GameObject* Get();
  void Give(eng::GameObject* effect);
  // Starts the effect and routes its "mid" and "end" events to the callbacks.
  void Run(eng::GameObject* effect, std::function<void()> mid, std::function<void()> end);

  eng::Transform* m_source;
  std::vector<eng::Handle<eng::GameObject>> m_idle;
  int m_made = 0;
};

}  // namespace Game
