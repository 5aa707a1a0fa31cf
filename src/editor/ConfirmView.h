#pragma once
// The editor's confirm dialog: a question with Ok and Cancel; each runs its callback once,
// forgets it and closes the dialog.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "framework/ui/UIChildView.h"

namespace eng {
class Text;
}

namespace Game {

class ConfirmView : public Framework::UIChildView {
 public:
  // sign: a language key.
  void Show(const std::string& sign, std::function<void()> okCallback, std::function<void()> cancelCallback);
  using UIChildView::Show;
  void OnOk();
  void OnCancel();

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Text> m_textSign;
  std::function<void()> m_okCallback, m_cancelCallback;
};

}  // namespace Game
