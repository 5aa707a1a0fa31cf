#pragma once
// A TCP client channel with unframed byte streams: outgoing bytes wait in a send ring
// until the connection takes them, incoming bytes are handed to the reader in one array
// per delivery. Everything it reports runs on the owner thread of
// ThreadSynchronizationContext, which must serve its queue for anything to happen (even
// the connect starts there). Made, used and disposed on the owner thread only.
#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <vector>

#include "utilities/net/Circlebytes.h"

namespace Game::Utilities {

using IPEndPoint = asio::ip::tcp::endpoint;

class Channel : public std::enable_shared_from_this<Channel> {
 public:
  using ErrorAction = std::function<void(int code, const IPEndPoint& address)>;
  using ReadAction = std::function<void(const std::vector<std::uint8_t>& bytes, const IPEndPoint& address)>;

  // Queues the connect; the callback runs once the connection is established.
  static std::shared_ptr<Channel> Create(const IPEndPoint& ip, std::function<void()> callback);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  void SetAction(ErrorAction aError, ReadAction aRead);
  // Bytes sent before the connection is up go out once it is. Bytes that would take the
  // send ring past SocketSettings::sendHighWater are refused with SendError.
  void Send(std::span<const std::uint8_t> bytes);
  // Closes the socket and forgets the callbacks; nothing queued for this channel runs
  // after it.
  void Dispose();

  const std::optional<IPEndPoint>& RemoteAddress() const { return m_remoteAddress; }
  bool IsDisposed() const { return !m_remoteAddress.has_value(); }
  bool IsDisConnect() const { return !_client || !_client->is_open() || !isConnected; }
  bool IsSending() const { return isSending; }
  const Circlebytes& SendBuffers() const { return *_sendBuffers; }
  const Circlebytes& RecvBuffers() const { return *_recvBuffers; }

 private:
  struct Token {};

 public:
  Channel(Token, const IPEndPoint& ip, std::function<void()> callback);

 private:
  void ConnectAsync();
  void OnConnectComplete(const std::error_code& error);
  void StartRecv();
  void OnRecvComplete(const std::error_code& error, std::size_t bytes);
  void StartSend();
  void OnSendComplete(const std::error_code& error, std::size_t bytes);
  void QueueError(int code);
  // Runs fn on the owner thread with the channel, unless it is gone or disposed by then.
  template <class Fn>
  static void OnOwner(const std::weak_ptr<Channel>& channel, Fn fn, bool next);

  std::optional<IPEndPoint> m_remoteAddress;
  std::unique_ptr<asio::ip::tcp::socket> _client;
  bool isConnected = false;
  bool isSending = false;
  std::function<void()> _onConnectCallback;
  ErrorAction _aError;
  ReadAction _aRead;
  // Shared with the pending operations, which read and write their blocks until they
  // complete, even after the channel has gone.
  std::shared_ptr<Circlebytes> _recvBuffers;
  std::shared_ptr<Circlebytes> _sendBuffers;
};

}  // namespace Game::Utilities
