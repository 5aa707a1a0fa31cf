#pragma once
// Points for bubbles leaving the board and for shots left at a win.
namespace Game {

class BubbleScoreDefine {
 public:
  static int GetExploreScore(int comboCount) { return 15 * comboCount + 35; }
  static int GetDropScore(int comboCount) { return 15 * comboCount + 15; }
  static int GetEmitLeftScore() { return 30; }
};

}  // namespace Game
