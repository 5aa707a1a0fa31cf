#pragma once
// The floating score numbers on the effect container, one handler per colour, styled by
// the templates "ScoreRed", "ScoreYellow", "ScoreGreen", "ScoreBlue" and "ScorePurple".
#include <functional>
#include <map>
#include <memory>

#include "board/BubbleScoreHandler.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class Transform;
}

namespace Game {

class BubbleScoreController {
 public:
  explicit BubbleScoreController(eng::Transform* transform);
  virtual ~BubbleScoreController() = default;

  // A colour of 0 or less takes a random colour 1 to 5; position is a world position.
  virtual void PlayScore(int score, int color, eng::Vector3 position);
  // The colour PlayScore uses for a requested colour.
  int StyleColor(int color) const;
  BubbleScoreHandler* handler(int color) const;
  // Random integer in [lo, hi]; tests may replace it.
  std::function<int(int, int)> m_random;

 private:
  eng::Handle<eng::Transform> m_transform;
  std::map<int, std::unique_ptr<BubbleScoreHandler>> m_effectHandlers;
};

}  // namespace Game
