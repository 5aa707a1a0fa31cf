#pragma once
// The board effects that bubble and chain reactions request. Level play implements it
// with one pooled effect player per effect id; the board only calls it.
#include <functional>

#include "engine/core/Math.h"

namespace Game {

class BubbleEffectController {
 public:
  virtual ~BubbleEffectController() = default;
  // Plays effectType once at a world position, in the fixed layer (isStatic) or the
  // scrolling board layer; the effect returns to its pool by itself.
  virtual void PlayEffect(bool isStatic, int effectType, eng::Vector3 position, eng::Vector3 localRotation) = 0;
  // Plays at fromPosition, then moves to toPosition in 0.5 s and calls endCallback.
  virtual void PlayEffect(bool isStatic, int effectType, eng::Vector3 fromPosition, eng::Vector3 toPosition,
                          std::function<void()> endCallback) = 0;
  // Plays at position and calls midCallback at the animation's middle event.
  virtual void PlayEffect(bool isStatic, int effectType, eng::Vector3 position, std::function<void()> midCallback) = 0;
  // Flies a shot token (Add2 or any other id for the remove token) and calls endCallback.
  virtual void PlayEmitBubbleAddOrDelEffect(int effectType, eng::Vector3 formPosition, eng::Vector3 toPosition,
                                            std::function<void()> endCallback) = 0;
};

}  // namespace Game
