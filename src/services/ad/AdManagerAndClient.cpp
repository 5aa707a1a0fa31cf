/*
 * Passes the device id to a static Java method, looking the class up inside the guard.
 */
#include "services/ad/AdManagerAndClient.h"

#include "services/core/JavaGuard.h"

namespace Game {

void AdManagerAndClient::AddTestDevice(const std::string& deviceId) {
  JavaGuard::Call("addTestDevice", [&] { eng::JavaClass(AdManagerClassName).CallStatic("addTestDevice", deviceId); });
}

}  // namespace Game
