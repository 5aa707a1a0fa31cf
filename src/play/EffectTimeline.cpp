/*
 * Gives effects a common way to report their middle and end. Route attaches callbacks to the
 * object's event adapter, and StartStandIn raises the same events from a timed sequence when no
 * clip exists.
 */
#include "play/EffectTimeline.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/motion/Tweens.h"
#include "framework/adapter/AnimationEventAdapter.h"
#include "play/LevelScope.h"

namespace Game {

bool EffectTimeline::HasClip(eng::GameObject& effect) {
  auto* animator = effect.GetComponent<eng::Animator>();
  return animator && (animator->controllerData() || !animator->controller.empty());
}

void EffectTimeline::Route(eng::GameObject& effect, std::function<void()> mid, std::function<void()> end) {
  auto* adapter = effect.GetOrAddComponent<Framework::AnimationEventAdapter>();
  // Copies of the wrapper share one slot, and the callback is moved out before it runs, so a
  // repeated or nested event finds nothing to call. An empty callback is skipped.
  auto once = [](std::function<void()> f) {
    auto slot = std::make_shared<std::function<void()>>(std::move(f));
    return [slot] {
      auto run = std::move(*slot);
      *slot = nullptr;
      if (run) run();
    };
  };
  adapter->Add("mid", once(std::move(mid)));
  adapter->Add("end", once(std::move(end)));
}

void EffectTimeline::StartStandIn(eng::GameObject& effect, float length) {
  if (HasClip(effect)) return;
  eng::Handle<Framework::AnimationEventAdapter> h(effect.GetOrAddComponent<Framework::AnimationEventAdapter>());
  auto seq = eng::Tweens::Sequence();
  seq->InsertCallback(length / 2, [h] {
    if (h) h->InvokeEvent("mid");
  });
  seq->InsertCallback(length, [h] {
    if (h) h->InvokeEvent("end");
  });
  // The target lets Tweens::Kill on the effect stop this sequence before it raises stale events.
  seq->SetTarget(eng::Handle<eng::Object>(&effect));
  LevelScope::Own(seq);
}

}  // namespace Game
