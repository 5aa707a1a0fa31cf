/*
 * Wraps static calls to one Java class in JavaGuard and keeps the device id in a mutex-guarded
 * cache. GetDeviceId answers from that cache or passes a listener to the native side, whose report
 * fills the cache through SetDeviceId.
 */
#include "services/device/CommonUtil.h"

#include <memory>

#include "engine/native/JavaClass.h"
#include "services/core/JavaGuard.h"
#include "services/core/MainThreadHandOff.h"
#include "services/device/IGetDeviceIdListener.h"

namespace Game {

std::string CommonUtil::DeviceId() {
  std::lock_guard lock(s_mutex);
  return s_DeviceId;
}

void CommonUtil::SetDeviceId(const std::string& deviceId) {
  std::lock_guard lock(s_mutex);
  s_DeviceId = deviceId;
}

void CommonUtil::OpenQQChat(const std::string& qq) {
  JavaGuard::Call("openQQChat", [&] { eng::JavaClass(UtilClassName).CallStatic("openQQChat", qq); });
}

void CommonUtil::CopyTextToClipBoard(const std::string& data) {
  JavaGuard::Call("copyTextToClipboard",
                  [&] { eng::JavaClass(UtilClassName).CallStatic("copyTextToClipboard", data); });
}

void CommonUtil::GetDeviceId(eng::Action<std::string> callback) {
  // Works on a copy, so the mutex is free when the callback runs and the callback may call
  // DeviceId itself. An empty id counts as not cached and leads to a new request.
  std::string cached = DeviceId();
  if (!cached.empty()) {
    if (callback) callback(cached);
    return;
  }
  // The sender is taken here, on the asking thread, because the answer may arrive on another one.
  auto listener = std::make_shared<IGetDeviceIdListener>(std::move(callback), MainThreadHandOff::Current());
  JavaGuard::Call("getDeviceId", [&] { eng::JavaClass(UtilClassName).CallStatic("getDeviceId", listener); });
}

std::string CommonUtil::GetDeviceModel() {
  return JavaGuard::Call("getDeviceModel",
                         [] { return eng::JavaClass(UtilClassName).CallStatic<std::string>("getDeviceModel"); });
}

std::string CommonUtil::GetMD5FromAndroidStreaming(const std::string& filename) {
  return JavaGuard::Call("getMD5FromAssets", [&] {
    return eng::JavaClass(UtilClassName).CallStatic<std::string>("getMD5FromAssets", filename);
  });
}

}  // namespace Game
