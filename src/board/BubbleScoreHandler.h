#pragma once
// The pooled score numbers of one colour, cloned from its hidden template.
#include <memory>
#include <vector>

#include "board/BubbleScore.h"
#include "board/ObjectPool.h"
#include "engine/core/Math.h"

namespace Game {

class BubbleScoreHandler {
 public:
  explicit BubbleScoreHandler(eng::GameObject* source, int initCount = 0);
  // Shows the number at a position local to the template's parent, drawn beneath the others.
  BubbleScore* PlayScore(int score, eng::Vector3 localPosition);
  int countActive() const { return m_scorePool.countActive(); }

 private:
  BubbleScore* OnGetEffect();
  void OnReleaseEffect(BubbleScore*) {}

  eng::Handle<eng::GameObject> m_source;
  ObjectPool<BubbleScore*> m_scorePool;
  std::vector<std::unique_ptr<BubbleScore>> m_all;  // owns every number made
};

}  // namespace Game
