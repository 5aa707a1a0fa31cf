#pragma once
// The resource bar's rolling number: the label pops (1.2 times its size and back) and its
// number halves the distance to the target every 0.05 s, landing exactly on it at the
// 16th step at the latest. A new roll on the same label stops the old one where it is.
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/motion/Sequence.h"
#include "engine/ui/Text.h"

namespace Game {

class TextTween {
 public:
  static constexpr int kMaxSteps = 16;
  static constexpr float kStepSeconds = 0.05f;

  static void Tween(eng::Text* label, int startValue, int value);
  // The number shown at each step of a roll, without waiting (what Tween writes, in order).
  static int NextValue(int startValue, int value, int mid);

 private:
  struct Pop {
    eng::Handle<eng::Text> label;  // a dead label's entry is never touched again
    eng::SequencePtr sequence;
  };
  static inline std::unordered_map<const eng::Text*, Pop> s_TextTweenDict;
};

}  // namespace Game
