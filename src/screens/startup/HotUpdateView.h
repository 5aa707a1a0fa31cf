#pragma once
// The content-update panel inside the login screen: the presenter's texts, bars and
// buttons, and the buttons forwarded to it. Texts that the language table knows are shown
// in the player's language.
#include <string>

#include "framework/core/HotUpdateViewWidgets.h"
#include "framework/core/IHotUpdatePresenter.h"
#include "framework/ui/UIChildView.h"

namespace Game {

class HotUpdateView : public Framework::UIChildView, public Framework::HotUpdateViewWidgets {
 public:
  void SetPresenter(Framework::IHotUpdatePresenter* presenter) { m_Presenter = presenter; }
  void SetText(Widget widget, const std::string& text) override;

 protected:
  void OnInit() override;

 private:
  void OnCheck() {
    if (m_Presenter) m_Presenter->CheckUpdate();
  }
  void OnRetry() {
    if (m_Presenter) m_Presenter->Retry();
  }
  void OnUpdate() {
    if (m_Presenter) m_Presenter->HotUpdate();
  }
  void OnDownload() {
    if (m_Presenter) m_Presenter->Download();
  }
  void OnRestart() {
    if (m_Presenter) m_Presenter->Restart();
  }

  Framework::IHotUpdatePresenter* m_Presenter = nullptr;
};

}  // namespace Game
