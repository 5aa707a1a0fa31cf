#pragma once
// Plays an animated effect from a pool of copies of its hidden template. An effect gives
// itself back at its animation's "end" event and calls a mid callback at "mid" (a copy
// without a clip raises both on a stand-in timeline). Leaving the level (destroying the
// handler) ends every effect still playing: it is given back once and nothing of it runs
// later.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "play/BubbleEffectHandler.h"

namespace eng {
class GameObject;
}

namespace Game {

class AnimationEffectHandler : public BubbleEffectHandler {
 public:
  explicit AnimationEffectHandler(eng::Transform* source, int initCount = 0);
  ~AnimationEffectHandler() override;

  void PlayEffect(eng::Transform* root, eng::Vector3 localPosition, eng::Vector3 rotation) override;
  void PlayMoveEffect(eng::Transform* root, eng::Vector3 from, eng::Vector3 to, std::function<void()> end) override;
  void PlayEffect(eng::Transform* root, eng::Vector3 localPosition, eng::Vector3 rotation,
                  std::function<void()> mid) override;
  int MadeCount() const override { return m_made; }
  int IdleCount() const override { return static_cast<int>(m_idle.size()); }
  int PlayingCount() const { return static_cast<int>(m_playing.size()); }

 protected:
  eng::GameObject* Get();
  void Give(eng::GameObject* effect);
  // Starts the effect and routes its "mid" and "end" events to the callbacks; end runs
  // once, at the "end" event or when the handler goes.
  void Run(eng::GameObject* effect, std::function<void()> mid, std::function<void()> end, float standInLength = 0.5f);
  // A new copy of the template was made (kinds that prepare their copies override it).
  virtual void OnMade(eng::GameObject* effect) { (void)effect; }

  eng::Handle<eng::Transform> m_source;
  std::vector<eng::Handle<eng::GameObject>> m_idle;
  int m_made = 0;

 private:
  struct Playing {
    eng::Handle<eng::GameObject> effect;
    std::shared_ptr<std::function<void()>> end;
  };
  std::vector<Playing> m_playing;
  // Expires with the handler; what runs later checks it before touching the handler.
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Game
