#pragma once
// The Java interface proxy through which the native side delivers the device id. The id is
// cached at once (under CommonUtil's lock); the callback runs on the main thread of the app
// that asked, one frame later, and is dropped when that app is gone.
#include <mutex>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/native/JavaProxy.h"
#include "services/core/MainThreadHandOff.h"

namespace Game {

class IGetDeviceIdListener : public eng::JavaProxy {
 public:
  static constexpr const char* IListenerClassName = "com.engine.util.IGetDeviceIdListener";

  IGetDeviceIdListener(eng::Action<std::string> callback, MainThreadHandOff::Sender sender);
  void SetListener(eng::Action<std::string> callback);

 private:
  void OnDeviceIdCallback(const std::string& deviceId);

  std::mutex m_mutex;
  eng::Action<std::string> _callback;
  MainThreadHandOff::Sender m_sender;
};

}  // namespace Game
