#pragma once
// Where an effect's "mid" and "end" come from: its animator's clip events, or, for a
// stand-in object without a clip, a fixed timeline (so effects also end in tests that
// build their own empty templates).
#include <functional>

#include "engine/core/GameObject.h"

namespace Game {

class EffectTimeline {
 public:
  static constexpr float StandInLength = 0.5f;

  // Whether the object's animator has a clip to raise the events.
  static bool HasClip(eng::GameObject& effect);
  // Routes the object's "mid" and "end" events to the callbacks, replacing earlier ones;
  // each runs at most once per call.
  static void Route(eng::GameObject& effect, std::function<void()> mid, std::function<void()> end);
  // Raises "mid" and "end" on the stand-in timeline when the object has no clip; the
  // timeline belongs to the level.
  static void StartStandIn(eng::GameObject& effect, float length = StandInLength);
};

}  // namespace Game
