#pragma once
// A colour bubble that takes a new colour from the level's colour list after every shot.
// It reacts as a colour bubble of its current colour and earns no resources.
#include <map>
#include <vector>

#include "board/ColorBubble.h"

namespace eng {
class Transform;
}

namespace Game {

class RandomBubble : public ColorBubble {
 public:
  static constexpr const char* kClassName = "RandomBubble";
  RandomBubble();

  // The board's level colour list itself (set by Init), not a copy.
  const std::vector<int>* m_randomColors = nullptr;
  eng::Handle<eng::Transform> m_currentColor;
  std::map<int, eng::Handle<eng::Transform>> m_colors;  // the looks "Body/Color1" to "Body/Color5"

  // Binds, then collects the five looks and shows the current colour's.
  void OnInit() override;
  // Takes the board's level colours and draws one of them.
  void Init(BubbleMap& bubbleMap) override;
  using Bubble::Init;
  // Sets the colour and shows its look at once.
  void InitColor(int color);
  // Draws the next colour at once; the look changes at the middle of the fog effect.
  BubbleEventPtr OnFireEnd(BubbleMap& bubbleMap) override;

  // The colours to draw from: the level's, or all five with a warning when the level has
  // none (a layout of random bubbles without plain ones).
  static const std::vector<int>& DrawableColors(const std::vector<int>& levelColors);

 private:
  void ShowLook(int color);
};

}  // namespace Game
