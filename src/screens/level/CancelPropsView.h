#pragma once
// The bar shown while a skill bubble is loaded in the launcher: it names the bubble and
// offers to take it back. Level play shows and hides it; the cancel tap only relays.
#include <array>
#include <functional>

#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"

namespace Game {

class CancelPropsView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnCancel", eng::BindingKind::Component, "Button"},
      {"Content/Text0", eng::BindingKind::Component, "Text"},
      {"Content/Text1", eng::BindingKind::Component, "Text"},
      {"Content/Text2", eng::BindingKind::Component, "Text"},
      {"Content/Text3", eng::BindingKind::Component, "Text"},
  };
  // The bubble each text names, in the order of Text0..Text3: bomb, fire, rainbow, lightning.
  static constexpr std::array<int, 4> m_BubbleTypes{22, 25, 24, 13};

  std::function<void()> OnCancel;

  using UIView::Show;
  // A type outside the four shows the bar with no text.
  void Show(int bubbleType);
  eng::Text* textSign(int i) const { return m_ListTextSign[static_cast<size_t>(i)]; }

 protected:
  void OnInit() override;

 private:
  std::array<eng::Text*, 4> m_ListTextSign{};
};

}  // namespace Game
