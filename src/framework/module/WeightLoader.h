#pragma once
// Progress of several weighted parts: the sum of each part's progress times its share of
// the total weight. The caller wires each part's onProgressChange to OnProgressChange.
#include <vector>

#include "framework/module/WeightSubLoader.h"

namespace Game::Framework {

class WeightLoader {
 public:
  eng::Action<float> onProgressChange;

  void AddSubLoader(WeightSubLoader* loader) {
    m_AllWeight += loader->weight;
    m_SubLoaders.push_back(loader);
  }
  float progress() const {
    if (m_AllWeight <= 0) return 0;
    float p = 0;
    for (auto* l : m_SubLoaders) p += l->m_Progress * l->weight / m_AllWeight;
    return p;
  }
  bool IsDone() const {
    for (auto* l : m_SubLoaders)
      if (!l->isDone) return false;
    return true;
  }
  void OnProgressChange(float) {
    if (onProgressChange) onProgressChange(progress());
  }

 private:
  std::vector<WeightSubLoader*> m_SubLoaders;  // owned by the caller
  float m_AllWeight = 0;
};

}  // namespace Game::Framework
