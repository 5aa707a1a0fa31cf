#pragma once
// Opens the game's page in the platform's store.
#include <string>

namespace Game {

class NativeUtility {
 public:
  static constexpr const char* StoreClassName = "com.orlenwick.util.StoreUtil";
  static constexpr const char* OpenStoreMethod = "openStore";
  NativeUtility() = delete;
  // Always the one store method, with the package name as its argument: callers never
  // choose the Java method. False when the page did not open or the call failed.
  static bool OpenStore(const std::string& packageName);
};

}  // namespace Game
