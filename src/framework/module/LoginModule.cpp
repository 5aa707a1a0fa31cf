#include "framework/module/LoginModule.h"

#include "framework/ui/UIManager.h"

namespace Game {

void LoginModule::OnLoad(Framework::BundlePtr) {
  if (auto* ui = Framework::UIManager::instance()) ui->Show("LoginView");
}

void LoginModule::OnUnload(Framework::BundlePtr) {
  if (auto* ui = Framework::UIManager::instance()) ui->Hide("LoginView");
}

}  // namespace Game
