#pragma once
// An effect drawn with skeletal animation. Its plays at a position are the animated
// effect's; its moving form takes a SkeletalEffect from its own pool, waits 0.5 s at the
// start, flies to the target in 0.5 s, is given back and calls the end callback. The game
// registers no skeletal effect; level play keeps the kind for templates that need one.
#include <functional>
#include <memory>
#include <vector>

#include "board/ObjectPool.h"
#include "framework/pool/TfObject.h"
#include "play/AnimationEffectHandler.h"

namespace eng {
class SkeletonAnimation;
}

namespace Game {

class SkeletalEffectHandler : public AnimationEffectHandler {
 public:
  class SkeletalEffect : public Framework::TfObject {
   public:
    void OnInit() override;
    void SetEndCallback(std::function<void()> end) { m_endCallback = std::move(end); }
    void SetMidCallback(std::function<void()> mid) { m_midCallback = std::move(mid); }
    eng::Handle<eng::SkeletonAnimation> m_anim;
    std::function<void()> m_endCallback;
    std::function<void()> m_midCallback;
  };

  explicit SkeletalEffectHandler(eng::Transform* source, int initCount = 0);

  void PlayMoveEffect(eng::Transform* root, eng::Vector3 from, eng::Vector3 to, std::function<void()> end) override;
  int SkeletalMadeCount() const { return m_effectPool.countAll; }
  int SkeletalIdleCount() const { return m_effectPool.countInactive(); }

 private:
  ObjectPool<SkeletalEffect*> m_effectPool;
  std::vector<std::unique_ptr<SkeletalEffect>> m_all;
};

}  // namespace Game
