#pragma once
// A particle effect (clouds) or shatter (rebound bubbles): restarted on every play, never
// calls a mid callback and has no moving form; it frees its object after its timeline.
#include "play/AnimationEffectHandler.h"

namespace Game {

class ParticleEffectHandler : public AnimationEffectHandler {
 public:
  using AnimationEffectHandler::AnimationEffectHandler;
  void PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation) override {
    AnimationEffectHandler::PlayEffect(root, local, rotation, nullptr);
  }
  void PlayMoveEffect(eng::Transform*, eng::Vector3, eng::Vector3, std::function<void()>) override {}
  void PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation, std::function<void()>) override {
    AnimationEffectHandler::PlayEffect(root, local, rotation, nullptr);
  }
};

}  // namespace Game
