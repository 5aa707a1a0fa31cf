/*
 * Creates a channel for the end point and sets its error and read actions before the caller
 * receives it.
 */
#include "utilities/net/SocketManager.h"

namespace Game::Utilities {

std::shared_ptr<Channel> SocketManager::Creat(const IPEndPoint& ip, Channel::ErrorAction aError,
                                              Channel::ReadAction aRead, std::function<void()> callback) {
  auto channel = Channel::Create(ip, std::move(callback));
  channel->SetAction(std::move(aError), std::move(aRead));
  return channel;
}

}  // namespace Game::Utilities
