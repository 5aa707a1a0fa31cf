#include "engine/native/JavaBridge.h"

#include <mutex>

#include "engine/native/DesktopNativeSide.h"

namespace eng {

namespace {
std::mutex& BridgeMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<NativeSide>& Side() {
  static std::shared_ptr<NativeSide> s;
  return s;
}
}  // namespace

std::shared_ptr<NativeSide> JavaBridge::nativeSide() {
  std::lock_guard lock(BridgeMutex());
  if (!Side()) Side() = std::make_shared<DesktopNativeSide>();
  return Side();
}

void JavaBridge::SetNativeSide(std::shared_ptr<NativeSide> side) {
  std::shared_ptr<NativeSide> old;
  {
    std::lock_guard lock(BridgeMutex());
    old = std::move(Side());
    Side() = std::move(side);
  }
  // The old side (and its thread) ends outside the lock: its reports may still use the bridge.
}

}  // namespace eng
