/*
 * Turns the Java report into a cached id and a posted callback. The id is stored before the post,
 * so a callback that reads CommonUtil::DeviceId finds it there.
 */
#include "services/device/IGetDeviceIdListener.h"

#include "services/device/CommonUtil.h"

namespace Game {

IGetDeviceIdListener::IGetDeviceIdListener(eng::Action<std::string> callback, MainThreadHandOff::Sender sender)
    : eng::JavaProxy(IListenerClassName), _callback(std::move(callback)), m_sender(std::move(sender)) {
  Bind("onDeviceIdCallback", [this](const eng::JavaArgs& args) {
    // get_if gives null for another type, so a missing or non-text id becomes empty.
    const std::string* id = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    OnDeviceIdCallback(id ? *id : std::string());
    return eng::JavaValue{};
  });
}

void IGetDeviceIdListener::SetListener(eng::Action<std::string> callback) {
  std::lock_guard lock(m_mutex);
  _callback = std::move(callback);
}

void IGetDeviceIdListener::OnDeviceIdCallback(const std::string& deviceId) {
  CommonUtil::SetDeviceId(deviceId);
  // Copied under the lock and posted outside it, since SetListener can replace the callback
  // meanwhile.
  eng::Action<std::string> callback;
  {
    std::lock_guard lock(m_mutex);
    callback = _callback;
  }
  if (callback) m_sender.Post([callback, deviceId] { callback(deviceId); });
}

}  // namespace Game
