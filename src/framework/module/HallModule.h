#pragma once
// The "Hall" stage: the hall screens and the level map. Its loader brings the hall in
// behind the loading view (the clouds on the way back from a level); its load step starts
// the feature systems that run while the hall is open, opens the hall menu or, after a
// level, the level map, plays the hall music and preloads the adverts; its unload step
// stops the systems.
#include <memory>

#include "framework/module/BaseModule.h"
#include "framework/module/HallLoader.h"

namespace Game {

class HallModule : public Framework::BaseModule {
 public:
  HallModule() : m_HallLoader(std::make_unique<HallLoader>()) {}
  Framework::ModuleLoader* GetLoader() override;
  void OnInit() override {}
  void OnLoad(Framework::BundlePtr bundle) override;
  void OnUnload(Framework::BundlePtr bundle) override;

 private:
  void LoadAd();
  std::unique_ptr<HallLoader> m_HallLoader;
};

}  // namespace Game
