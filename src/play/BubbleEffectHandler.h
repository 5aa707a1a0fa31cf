#pragma once
// A pooled player of one board effect id. Plays happen under a root at local positions.
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace Game {

class BubbleEffectHandler {
 public:
  virtual ~BubbleEffectHandler() = default;
  // Plays the effect once under the root; does nothing for kinds that need a callback.
  virtual void PlayEffect(eng::Transform* effectRoot, eng::Vector3 localPosition, eng::Vector3 rotation) {
    (void)effectRoot, (void)localPosition, (void)rotation;
  }
  // The moving form (a quaternion-free overload would clash with the mid form).
  virtual void PlayMoveEffect(eng::Transform* effectRoot, eng::Vector3 formLocalPosition, eng::Vector3 toLocalPosition,
                              std::function<void()> endCallback) {
    (void)effectRoot, (void)formLocalPosition, (void)toLocalPosition, (void)endCallback;
  }
  virtual void PlayEffect(eng::Transform* effectRoot, eng::Vector3 localPosition, eng::Vector3 rotation,
                          std::function<void()> midCallback) = 0;
  // Effect objects made so far, idle or playing.
  virtual int MadeCount() const = 0;
  // Effect objects waiting in the pool.
  virtual int IdleCount() const = 0;
};

}  // namespace Game
