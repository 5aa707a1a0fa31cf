#pragma once
// Preloads the login screen. It reports no progress and never waits for the loading view:
// the start-up screens are already up.
#include <memory>

#include "framework/module/ModuleLoader.h"
#include "framework/ui/ViewRequest.h"

namespace Game {

class LoginLoader : public Framework::ModuleLoader {
 public:
  eng::Routine Load() override;
  void UnLoad() override;

 private:
  std::shared_ptr<Framework::ViewLoadRequest> m_ViewRequest;
};

}  // namespace Game
