/*
 * Forwards a mail request to the Java mail class as one guarded static call.
 */
#include "services/device/EmailHandler.h"

#include "engine/native/JavaClass.h"
#include "services/core/JavaGuard.h"

namespace Game {

void EmailHandler::OpenEmail(const std::string& uri) {
  JavaGuard::Call("openEmail", [&] { eng::JavaClass(EmailClassName).CallStatic("openEmail", uri); });
}

}  // namespace Game
