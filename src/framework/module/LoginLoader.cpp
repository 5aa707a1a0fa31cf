/*
 * Requests the login view on load, and on unload runs the view's own unload step before dropping
 * it.
 */
#include "framework/module/LoginLoader.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "screens/startup/LoginView.h"

namespace Game {

eng::Routine LoginLoader::Load() {
  m_ViewRequest = Framework::UIManager::instance()->LoadViewAsync(Framework::ViewConst::LoginView);
  if (m_ViewRequest) co_await *m_ViewRequest;
}

void LoginLoader::UnLoad() {
  if (Framework::UIManager::HasInstance()) {
    auto* ui = Framework::UIManager::instance();
    // The cast gives null when the view isn't there or is of another type, and the step is
    // skipped.
    if (auto* view = dynamic_cast<LoginView*>(ui->FindView(Framework::ViewConst::LoginView))) view->OnUnload();
    ui->UnloadView(Framework::ViewConst::LoginView);
  }
  m_ViewRequest.reset();
}

}  // namespace Game
