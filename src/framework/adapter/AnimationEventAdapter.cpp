/*
 * Keeps a table from event name to action and runs the matching entry when an animation event
 * arrives. An entry must be added before its event fires, since an event without one is dropped,
 * not queued.
 */
#include "framework/adapter/AnimationEventAdapter.h"

#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(AnimationEventAdapter);

void AnimationEventAdapter::Add(const std::string& eventName, eng::Action<> eventAction) {
  m_eventDict[eventName] = std::move(eventAction);
}

void AnimationEventAdapter::Remove(const std::string& eventName) { m_eventDict.erase(eventName); }

void AnimationEventAdapter::InvokeEvent(const std::string& eventName) {
  auto it = m_eventDict.find(eventName);
  if (it == m_eventDict.end() || !it->second) return;
  // A copy: the action may remove or replace its own entry.
  eng::Action<> action = it->second;
  action();
}

void AnimationEventAdapter::OnAnimationEvent(const std::string& function, const std::string& parameter) {
  // Any other function name is ignored, so other receivers can handle it.
  if (function == "InvokeEvent") InvokeEvent(parameter);
}

}  // namespace Game::Framework
