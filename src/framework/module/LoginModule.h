#pragma once
// The "Login" stage: the start-up screen. Its load step sets the device up for play (advert
// test devices, the display kept on, 60 frames per second, the log overlay in debug builds,
// the store-purchase bridge), shows the login screen, takes the splash down a frame later,
// starts the music and watches the back key.
#include <memory>
#include <string>
#include <vector>

#include "framework/module/BaseModule.h"
#include "framework/module/LoginLoader.h"

namespace Game {

class LoginModule : public Framework::BaseModule {
 public:
  LoginModule() : m_LoginLoader(std::make_unique<LoginLoader>()) {}
  Framework::ModuleLoader* GetLoader() override { return m_LoginLoader.get(); }
  void OnInit() override {}
  void OnLoad(Framework::BundlePtr bundle) override;
  void OnUnload(Framework::BundlePtr bundle) override;

  static inline const std::vector<std::string> kAudioClips = {"Audio/bg_main"};
  static constexpr const char* kQuitEvent = "DialogQuit";

 private:
  void OnUpdate();
  static void InitAd();
  static eng::Routine HideSplash();
  static eng::Routine LoadAudio();

  std::unique_ptr<LoginLoader> m_LoginLoader;
};

}  // namespace Game
