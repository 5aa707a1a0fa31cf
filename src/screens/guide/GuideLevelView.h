#pragma once
// The in-level tutorial overlay shown when certain levels start: a hole of the guide's
// size over a scene object (or the screen's centre), a text, and one of three hints (a
// tapping hand, a drag sign, a hand that follows the level's demonstration drags). A tap
// closes it; hiding it runs its callback once.
#include <string>

#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/event/SimulateDragEvent.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIView.h"

namespace Game {

class GuideLevelView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Hand", eng::BindingKind::Node},
      {"Rebound", eng::BindingKind::Node},
      {"Rebound/Hand", eng::BindingKind::Node},
      {"Mask", eng::BindingKind::Node},
      {"DragSign", eng::BindingKind::Node},
      {"BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/Text", eng::BindingKind::Component, "Text"},
      {"CtrlType", eng::BindingKind::Component, "UIController"},
      {"CtrlMask", eng::BindingKind::Component, "UIController"},
  };

  eng::RectTransform* mask() const { return m_RectMask.get(); }
  eng::Transform* reboundHand() const { return m_TransReboundHand.get(); }
  eng::Text* text() const { return m_TextGuide.get(); }

  // Puts the close area at the world position and the hand one unit below it.
  void SetHandPosition(eng::Vector3 position);
  void OnSimulateDrag(const Event::SimulateDragEvent& e);

  ~GuideLevelView() override;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnClickClose() { Hide(); }
  void StopListening();
  void OnLanguageUpdate();

  eng::Handle<eng::RectTransform> m_TransHand;
  eng::Handle<eng::RectTransform> m_TransRebound;
  eng::Handle<eng::RectTransform> m_TransReboundHand;
  eng::Handle<eng::RectTransform> m_RectMask;
  eng::Handle<eng::RectTransform> m_TransDragHand;
  eng::Handle<eng::Button> m_BtnClose;
  eng::Handle<eng::Text> m_TextGuide;
  eng::Handle<Framework::UIController> m_CtrlType;
  eng::Handle<Framework::UIController> m_CtrlMask;
  eng::Action<> m_EndCallback;
  std::string m_TextKey;
  bool m_listening = false;
};

}  // namespace Game
