#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace Game::Framework {

// One weighted part of a WeightLoader.
class WeightSubLoader {
 public:
  virtual ~WeightSubLoader() = default;
  eng::Action<float> onProgressChange;
  bool isDone = false;
  float weight = 1;

  float progress() const { return m_Progress; }
  void SetProgress(float value) {
    m_Progress = value;
    if (onProgressChange) onProgressChange(value);
  }
  // Run by the WeightLoader in turn; report 0..1 with SetProgress.
  virtual eng::Routine Load() = 0;

 private:
  friend class WeightLoader;
  float m_Progress = 0;
};

}  // namespace Game::Framework
