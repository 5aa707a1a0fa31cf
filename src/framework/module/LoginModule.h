#pragma once
// The "Login" stage: the start-up screen. Until its own screen is built it shows the login
// view's stand-in and loads and unloads cleanly.
#include "framework/module/BaseModule.h"

namespace Game {

class LoginModule : public Framework::BaseModule {
 public:
  void OnInit() override {}
  void OnLoad(Framework::BundlePtr bundle) override;
  void OnUnload(Framework::BundlePtr bundle) override;
};

}  // namespace Game
