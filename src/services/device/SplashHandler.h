#pragma once
// Takes down the native splash screen once the login screen is up.
namespace Game {

class SplashHandler {
 public:
  static constexpr const char* SplashClassName = "com.orlenwick.splash.SplashHandler";
  SplashHandler() = delete;
  // A failed Java call is logged; the splash then stays until the native side drops it.
  static void HideSplash();
};

}  // namespace Game
