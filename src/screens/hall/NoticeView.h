#pragma once
// The notice board from the hall's side menu: one localised notice and a button to the
// rules. The text is read again on every showing, so a language change shows next time.
#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"

namespace Game {

class NoticeView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/Text", eng::BindingKind::Component, "Text"},
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnRule", eng::BindingKind::Component, "Button"},
  };
  static constexpr const char* kNoticeKey = "30001";

  eng::Text* text() const { return m_Text.get(); }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override {}

 private:
  eng::Handle<eng::Text> m_Text;
};

}  // namespace Game
