#pragma once
// A screen's use of the top resource bar: it shows "InfoView" when it is not shown yet,
// pushes or swaps its resource set, and on leaving goes back to the set before and hides
// the bar only if it showed it itself.
#include <vector>

namespace Game {

class PetResBar {
 public:
  void Push(std::vector<int> resIds);
  void Replace(std::vector<int> resIds);
  // Does nothing without an earlier Push.
  void Pop();

 private:
  bool m_Pushed = false;
  bool m_ShowedInfo = false;
};

}  // namespace Game
