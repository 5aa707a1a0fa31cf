#pragma once
// Makes socket channels. It keeps no reference to them: each caller owns its channel.
#include <functional>
#include <memory>
#include <optional>

#include "framework/core/Manager.h"
#include "utilities/net/Channel.h"

namespace Game::Utilities {

class SocketManager : public Framework::Manager<SocketManager> {
  ENG_COMPONENT(SocketManager)

 public:
  std::shared_ptr<Channel> Creat(const IPEndPoint& ip, Channel::ErrorAction aError, Channel::ReadAction aRead,
                                 std::function<void()> callback);

  std::optional<IPEndPoint> RemoteAddress;
  bool IsDisposed = false;
};

}  // namespace Game::Utilities
