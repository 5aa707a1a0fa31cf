#pragma once
// The "Game" stage of play. Its screens and loader come with the screens that it opens;
// until then it loads and unloads cleanly.
#include "framework/module/BaseModule.h"

namespace Game {

class GameModule : public Framework::BaseModule {
 public:
  void OnInit() override {}
  void OnLoad(Framework::BundlePtr) override {}
  void OnUnload(Framework::BundlePtr) override {}
};

}  // namespace Game
