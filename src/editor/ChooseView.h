#pragma once
// The editor's palette: one button per bubble and chain kind, each showing a real board
// piece, with a highlight on the chosen entry.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/ui/UIChildView.h"

namespace Game {

class BubbleFactory;
class ChainFactory;

class ChooseView : public Framework::UIChildView {
 public:
  std::function<void(int)> OnBubbleChoose;

  // Buttons are named "Bubble_{id}" so that scripts and tests find an entry by its kind.
  void LoadBubbles(BubbleFactory& bubbleFactory, ChainFactory& chainFactory, std::span<const int> types);
  void Choose(int index);
  int currentIndex() const { return m_currentIndex; }
  int buttonCount() const { return static_cast<int>(m_bubbleSelects.size()); }
  bool IsHighlighted(int index) const;

 protected:
  void OnInit() override;

 private:
  std::vector<eng::Handle<eng::GameObject>> m_bubbleSelects;
  int m_currentIndex = 0;
  eng::Handle<eng::GameObject> m_SourceBtn;
};

}  // namespace Game
