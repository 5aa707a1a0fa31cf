#pragma once
// Components on an animated object implement this to receive the named events that
// animation clips raise at their times ("end", "mid"). Called on the main thread during
// the animation's update; a receiver may change the scene.
#include <string>

namespace eng {

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  // function: the event's function name as authored (the framework's adapter uses
  // "InvokeEvent"); parameter: its string parameter ("end").
  virtual void OnAnimationEvent(const std::string& function, const std::string& parameter) = 0;
};

}  // namespace eng
