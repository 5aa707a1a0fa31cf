#pragma once
// A plain popup shown once while level 2 opens; the level goes on in its callback, which
// runs once when the popup is closed (the confirm button, or a tap on the popup's root).
#include "engine/core/Delegate.h"
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"

namespace Game {

class GuideSignView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnConfirm", eng::BindingKind::Node},
  };

  using Framework::UIView::Show;
  // Shows the popup; a bundle's callback, when the view is shown by name, serves the same.
  void Show(eng::Action<> guideCallback);

  void OnClickConfirm();
  void OnClickRoot();

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void Finish();

  eng::Action<> m_guideCallback;
};

}  // namespace Game
