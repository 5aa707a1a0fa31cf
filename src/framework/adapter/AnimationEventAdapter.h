#pragma once
// Runs the action mapped to an animation event's name ("end", "mid"). Clips raise the
// event through the function "InvokeEvent" with the name as its string parameter.
#include <string>
#include <unordered_map>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace Game::Framework {

class AnimationEventAdapter : public eng::Component, public eng::IAnimationEventReceiver {
  ENG_COMPONENT(AnimationEventAdapter)

 public:
  // Replaces an earlier action of that name.
  void Add(const std::string& eventName, eng::Action<> eventAction);
  void Remove(const std::string& eventName);
  // Runs the mapped action; an unknown name or a null action does nothing.
  void InvokeEvent(const std::string& eventName);

  void OnAnimationEvent(const std::string& function, const std::string& parameter) override;
  void OnCloned(const eng::CloneMap&) override { m_eventDict.clear(); }

 protected:
  bool WantsFrameCallbacks() const override { return false; }

 private:
  std::unordered_map<std::string, eng::Action<>> m_eventDict;
};

}  // namespace Game::Framework
