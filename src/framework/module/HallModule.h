#pragma once
// The "Hall" stage: the hall screens and the level map. Its load step starts the feature
// systems that run while the hall is open, plays the hall music and preloads the adverts;
// its unload step stops them. (Its loader and views come with the hall screens.)
#include "framework/module/BaseModule.h"

namespace Game {

class HallModule : public Framework::BaseModule {
 public:
  void OnInit() override {}
  void OnLoad(Framework::BundlePtr bundle) override;
  void OnUnload(Framework::BundlePtr bundle) override;

 private:
  void LoadAd();
};

}  // namespace Game
