/*
 * Drives one TCP connection as a chain of asynchronous steps. Create posts the connect; its
 * completion starts a receive loop and a send loop, each with at most one operation pending.
 * Socket completions touch no channel state themselves: they post to the owner thread through
 * OnOwner, which is why no locks are needed. A failure is reported through the error action and
 * ends its loop, but the channel stays open until Dispose.
 */
#include "utilities/net/Channel.h"

#include <asio/error.hpp>
#include <asio/ip/tcp.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "utilities/net/ErrorCode.h"
#include "utilities/net/NetWorker.h"
#include "utilities/net/SocketSettings.h"
#include "utilities/net/ThreadSynchronizationContext.h"

namespace Game::Utilities {

namespace {
std::string Text(const IPEndPoint& ep) {
  std::ostringstream s;
  s << ep;
  return s.str();
}
}  // namespace

// The action holds only a weak pointer, so queued work does not keep a channel alive; the lock
// then holds it for as long as fn runs, even if fn drops the last outside reference.
template <class Fn>
void Channel::OnOwner(const std::weak_ptr<Channel>& channel, Fn fn, bool next) {
  auto action = [channel, fn = std::move(fn)]() {
    if (auto c = channel.lock(); c && !c->IsDisposed()) fn(*c);
  };
  auto& context = ThreadSynchronizationContext::Instance();
  if (next) {
    context.PostNext(std::move(action));
  } else {
    context.Post(std::move(action));
  }
}

// ConnectAsync needs weak_from_this, which is empty until make_shared has finished, so the connect
// cannot start in the constructor.
std::shared_ptr<Channel> Channel::Create(const IPEndPoint& ip, std::function<void()> callback) {
  auto channel = std::make_shared<Channel>(Token{}, ip, std::move(callback));
  OnOwner(
      channel, [](Channel& c) { c.ConnectAsync(); }, true);
  return channel;
}

Channel::Channel(Token, const IPEndPoint& ip, std::function<void()> callback)
    : m_remoteAddress(ip),
      _onConnectCallback(std::move(callback)),
      _recvBuffers(std::make_shared<Circlebytes>()),
      _sendBuffers(std::make_shared<Circlebytes>()) {
  ThreadSynchronizationContext::Instance();
  _client = std::make_unique<asio::ip::tcp::socket>(NetWorker::Context());
  // The option below needs an open socket, and opening takes the address family from the endpoint.
  // Both calls throw on failure, so Create can throw too. no_delay stops small sends from being
  // held back to be merged.
  _client->open(ip.protocol());
  _client->set_option(asio::ip::tcp::no_delay(true));
}

Channel::~Channel() { Dispose(); }

void Channel::SetAction(ErrorAction aError, ReadAction aRead) {
  _aError = std::move(aError);
  _aRead = std::move(aRead);
}

// The remote address doubles as the disposed flag, so it is logged first and reset last. A second
// call, such as the destructor's, does nothing. Closing cancels pending operations, whose
// completions OnOwner then drops.
void Channel::Dispose() {
  if (IsDisposed()) return;
  eng::Log::Info(Text(*m_remoteAddress) + " is Disposed!!");
  if (_client) {
    std::error_code ignored;
    _client->close(ignored);
    _client.reset();
  }
  _onConnectCallback = nullptr;
  _aError = nullptr;
  _aRead = nullptr;
  m_remoteAddress.reset();
}

void Channel::QueueError(int code) {
  OnOwner(
      weak_from_this(),
      [code](Channel& c) {
        // Calls a copy, since the action may call Dispose or SetAction and so replace the stored
        // function while it runs.
        if (auto report = c._aError) report(code, *c.m_remoteAddress);
      },
      true);
}

void Channel::ConnectAsync() {
  if (!_client) return;
  _client->async_connect(*m_remoteAddress, [self = weak_from_this()](const std::error_code& error) {
    OnOwner(
        self, [error](Channel& c) { c.OnConnectComplete(error); }, false);
  });
}

void Channel::OnConnectComplete(const std::error_code& error) {
  if (!_client) return;
  if (error) {
    QueueError(SocketErrorNumber(error));
    return;
  }
  // Success also goes through the error action, and is queued ahead of the connect callback.
  QueueError(static_cast<int>(ErrorCode::ConnectSuccess));
  // Must be set before StartSend, which returns at once without it and would leave bytes queued
  // before the connection unsent.
  isConnected = true;
  StartRecv();
  StartSend();
  OnOwner(
      weak_from_this(),
      [](Channel& c) {
        // Moved out so that it runs once and survives a Dispose made from inside it.
        auto callback = std::move(c._onConnectCallback);
        c._onConnectCallback = nullptr;
        if (callback) callback();
      },
      true);
}

void Channel::StartRecv() {
  if (!_client) return;
  Circlebytes& ring = *_recvBuffers;
  // Fetch the block before using LastIndex: LastBytes resets the indices when the ring has no
  // block.
  Circlebytes::Block& block = ring.LastBytes();
  const int room = Circlebytes::MaxCapacity - ring.LastIndex;
  if (room <= 0) {
    QueueError(static_cast<int>(ErrorCode::RecvError));
    return;
  }
  _client->async_read_some(asio::buffer(block.data() + ring.LastIndex, static_cast<std::size_t>(room)),
                           [self = weak_from_this(), keep = _recvBuffers](const std::error_code& error, std::size_t n) {
                             OnOwner(
                                 self, [error, n](Channel& c) { c.OnRecvComplete(error, n); }, false);
                           });
}

void Channel::OnRecvComplete(const std::error_code& error, std::size_t bytes) {
  if (!_client) return;
  if (error == asio::error::eof || (!error && bytes == 0)) {
    QueueError(static_cast<int>(ErrorCode::PeerDisconnect));
    return;
  }
  if (error) {
    QueueError(SocketErrorNumber(error));
    return;
  }
  Circlebytes& ring = *_recvBuffers;
  ring.LastIndex += static_cast<int>(bytes);
  // A full block gets a successor at once, so the next StartRecv finds room.
  if (ring.LastIndex == Circlebytes::MaxCapacity) {
    ring.AddQueue();
    ring.LastIndex = 0;
  }
  // Each pass takes all that has arrived. Bytes are not moved to the front: after a first read of
  // 100 bytes both indices stand at 100 and the next read lands there.
  while (ring.Length() > 0) {
    std::vector<std::uint8_t> delivery(static_cast<std::size_t>(ring.Length()));
    ring.Read(delivery, 0, static_cast<int>(delivery.size()));
    // A reader that throws loses that delivery, not the connection.
    try {
      if (auto read = _aRead) read(delivery, *m_remoteAddress);
    } catch (const std::exception& e) {
      eng::Log::Error(e.what());
    }
    // The reader may have disposed the channel, and the address used above is then gone.
    if (IsDisposed()) return;
  }
  StartRecv();
}

void Channel::Send(std::span<const std::uint8_t> bytes) {
  if (!_client || IsDisposed()) return;
  Circlebytes& ring = *_sendBuffers;
  // Bytes are taken whole or not at all: with 900 waiting and a limit of 1000, 100 more fit and
  // 101 are refused.
  if (static_cast<std::size_t>(ring.Length()) + bytes.size() > SocketSettings::Current().sendHighWater) {
    QueueError(static_cast<int>(ErrorCode::SendError));
    return;
  }
  ring.Write(bytes, 0, static_cast<int>(bytes.size()));
  // The completion of the pending write calls StartSend again and picks up these bytes.
  if (isSending) return;
  if (isConnected) StartSend();
}

void Channel::StartSend() {
  if (!_client || !isConnected) return;
  Circlebytes& ring = *_sendBuffers;
  if (ring.Length() == 0) {
    isSending = false;
    return;
  }
  isSending = true;
  // One write covers one contiguous stretch: all waiting bytes if they lie in the first block,
  // else the rest of that block.
  const long n = std::min<long>(ring.Length(), Circlebytes::MaxCapacity - ring.FirstIndex);
  _client->async_write_some(
      asio::buffer(ring.FirstBytes().data() + ring.FirstIndex, static_cast<std::size_t>(n)),
      [self = weak_from_this(), keep = _sendBuffers](const std::error_code& error, std::size_t n) {
        OnOwner(
            self, [error, n](Channel& c) { c.OnSendComplete(error, n); }, false);
      });
}

void Channel::OnSendComplete(const std::error_code& error, std::size_t bytes) {
  if (!_client) return;
  if (error) {
    QueueError(SocketErrorNumber(error));
    return;
  }
  if (bytes == 0) {
    QueueError(static_cast<int>(ErrorCode::PeerDisconnect));
    return;
  }
  Circlebytes& ring = *_sendBuffers;
  // Bytes leave the ring only now, by the number the socket took, so after a partial write the
  // next one continues where it stopped.
  ring.FirstIndex += static_cast<int>(bytes);
  if (ring.FirstIndex == Circlebytes::MaxCapacity) {
    ring.RemoveFirst();
    ring.FirstIndex = 0;
  }
  StartSend();
}

}  // namespace Game::Utilities
