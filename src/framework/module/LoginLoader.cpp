#include "framework/module/LoginLoader.h"

#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"

namespace Game {

eng::Routine LoginLoader::Load() {
  m_ViewRequest = Framework::UIManager::instance()->LoadViewAsync(Framework::ViewConst::LoginView);
  if (m_ViewRequest) co_await *m_ViewRequest;
}

void LoginLoader::UnLoad() {
  if (Framework::UIManager::HasInstance()) Framework::UIManager::instance()->UnloadView(Framework::ViewConst::LoginView);
  m_ViewRequest.reset();
}

}  // namespace Game
