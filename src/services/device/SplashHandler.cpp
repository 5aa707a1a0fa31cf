/*
 * Makes one static Java call through JavaGuard, with no arguments and no result.
 */
#include "services/device/SplashHandler.h"

#include "engine/native/JavaClass.h"
#include "services/core/JavaGuard.h"

namespace Game {

void SplashHandler::HideSplash() {
  JavaGuard::Call("hideSplash", [] { eng::JavaClass(SplashClassName).CallStatic("hideSplash"); });
}

}  // namespace Game
