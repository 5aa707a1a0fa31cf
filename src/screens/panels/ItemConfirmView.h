#pragma once
// A text with a confirm and a cancel button. Confirm runs the callback once and leaves the
// dialog open; cancel closes it. No registry row names it: a screen that wants it binds it
// to a node of its own template.
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIView.h"

namespace Game {

class ItemConfirmView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Text", eng::BindingKind::Component, "Text"},
      {"Confirm", eng::BindingKind::Component, "Button"},
      {"Cancel", eng::BindingKind::Component, "Button"},
  };

  void Show(const std::string& content, eng::Action<> confirmCallback);
  eng::Text* textContent() const { return m_textContent.get(); }

 protected:
  void OnInit() override;

 private:
  void OnClickConfirm();
  void OnClickCancel();

  eng::Handle<eng::Text> m_textContent;
  eng::Action<> m_confirmCallback;
};

}  // namespace Game
