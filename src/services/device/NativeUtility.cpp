/*
 * Sends one static Java call through JavaGuard; the trailing false is the result used on failure.
 */
#include "services/device/NativeUtility.h"

#include "engine/native/JavaClass.h"
#include "services/core/JavaGuard.h"

namespace Game {

bool NativeUtility::OpenStore(const std::string& packageName) {
  return JavaGuard::Call(
      OpenStoreMethod, [&] { return eng::JavaClass(StoreClassName).CallStatic<bool>(OpenStoreMethod, packageName); },
      false);
}

}  // namespace Game
