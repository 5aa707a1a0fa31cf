#pragma once
// Device utilities of the native side: device id and model, clipboard, a QQ chat, the
// digest of a packaged file. No screen calls them yet.
#include <mutex>
#include <string>

#include "engine/core/Delegate.h"

namespace Game {

class CommonUtil {
 public:
  static constexpr const char* UtilClassName = "com.orlenwick.util.CommonUtil";
  CommonUtil() = delete;

  // The device id once the native side delivered it; empty until then. Any thread.
  static std::string DeviceId();
  static void SetDeviceId(const std::string& deviceId);
  static void ClearDeviceId() { SetDeviceId({}); }

  static void OpenQQChat(const std::string& qq);
  static void CopyTextToClipBoard(const std::string& data);
  // Main thread. With a cached id the callback runs at once; otherwise the native side is
  // asked and the callback (may be empty) runs on the main thread one frame after it answers.
  static void GetDeviceId(eng::Action<std::string> callback);
  // Empty when the call fails.
  static std::string GetDeviceModel();
  static std::string GetMD5FromAndroidStreaming(const std::string& filename);

 private:
  static inline std::mutex s_mutex;
  static inline std::string s_DeviceId;
};

}  // namespace Game
