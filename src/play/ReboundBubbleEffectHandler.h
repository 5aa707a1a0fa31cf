#pragma once
// A mirror bubble shattering on the ground: the pieces of the effect (the children with a
// physics body) are pushed apart on the physics world and fade; after two seconds they are
// gathered back, hidden, and the effect returns to its pool. A mid callback is never called
// and there is no moving form.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "play/AnimationEffectHandler.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace Game {

class ReboundBubbleEffectHandler : public AnimationEffectHandler {
 public:
  static constexpr float Length = 2.0f;
  using AnimationEffectHandler::AnimationEffectHandler;

  void PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation) override;
  void PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation, std::function<void()>) override {
    PlayEffect(root, local, rotation);
  }
  void PlayMoveEffect(eng::Transform*, eng::Vector3, eng::Vector3, std::function<void()>) override {}

  // The pieces of one effect object, index-aligned.
  struct ReboundBubbleEffect {
    std::vector<eng::Vector3> m_positions;
    std::vector<eng::Handle<eng::Rigidbody2D>> m_pieces;
    std::vector<eng::Handle<eng::SpriteRenderer>> m_pieceRenderers;
  };
  const ReboundBubbleEffect* effect(eng::GameObject* object) const;

 protected:
  void OnMade(eng::GameObject* effect) override;

 private:
  void Gather(ReboundBubbleEffect& e);
  std::map<const eng::GameObject*, ReboundBubbleEffect> m_effects;
};

}  // namespace Game
