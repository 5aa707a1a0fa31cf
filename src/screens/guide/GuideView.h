#pragma once
// The tutorial overlay for one control of another screen: darkens the screen around a hole
// over the control, points a hand at it and shows the guide's text. A Common guide ends on
// any tap, which nothing beneath receives; a Pass guide ends only on a tap on the control,
// and that tap reaches the control. Hiding the overlay, however it happens, runs the
// guide's callback once.
#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIPassMouseEvent.h"
#include "framework/ui/UIView.h"

namespace Game {

class GuideView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Hand", eng::BindingKind::Node},
      {"BtnClose", eng::BindingKind::Component, "Button"},
      {"BtnClose", eng::BindingKind::Component, "UIPassMouseEvent"},
      {"Mask", eng::BindingKind::Node},
      {"Content", eng::BindingKind::Node},
      {"Content/Text", eng::BindingKind::Component, "Text"},
      {"CtrlMask", eng::BindingKind::Component, "UIController"},
      {"CtrlHand", eng::BindingKind::Component, "UIController"},
  };

  eng::RectTransform* hand() const { return m_TransHand.get(); }
  eng::RectTransform* mask() const { return m_RectMask.get(); }
  eng::RectTransform* closeArea() const { return m_RectBtnClose.get(); }
  eng::Text* text() const { return m_TextGuide.get(); }
  bool passThrough() const { return m_UIPassMouseEvent && m_UIPassMouseEvent->enabled(); }

  // Puts the close area at the world position and the hand one unit below it.
  void SetGiftPosition(eng::Vector3 position);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  // A second guide never replaces the one on screen; the guide system waits for this one.
  void OnShowAgain(Framework::BundlePtr) override {}

 private:
  void OnClickClose() { Hide(); }
  void FaceHandInward();

  eng::Handle<eng::RectTransform> m_TransHand;
  eng::Handle<eng::Button> m_BtnClose;
  eng::Handle<eng::RectTransform> m_RectBtnClose;
  eng::Handle<Framework::UIPassMouseEvent> m_UIPassMouseEvent;
  eng::Handle<eng::RectTransform> m_RectMask;
  eng::Handle<eng::RectTransform> m_RectContent;
  eng::Handle<eng::Text> m_TextGuide;
  eng::Handle<Framework::UIController> m_CtrlMask;
  eng::Handle<Framework::UIController> m_CtrlHand;
  eng::Action<> m_EndCallback;
};

}  // namespace Game
