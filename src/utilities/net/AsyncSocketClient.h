#pragma once
// A typed framed client: values go out through the data coder, and each reply goes to the
// first registered request that says it is the one answered. Callbacks run outside the
// registration lock, on the executor when one is set (the game passes the main thread's
// queue), else on the receiving thread.
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "utilities/net/AsyncSocketDataCoder.h"
#include "utilities/net/DataCoderSlot.h"
#include "utilities/net/IRequestHandler.h"
#include "utilities/net/IResponseHandler.h"
#include "utilities/net/ISocketClient.h"
#include "utilities/net/SocketClientHandler.h"
#include "utilities/net/SocketSettings.h"

namespace Game::Utilities {

template <class T>
class AsyncSocketClient : public ISocketClient {
 public:
  using Callback = std::function<void(const T&)>;
  using Executor = std::function<void(std::function<void()>)>;

  // The server of SocketSettings::serverAddress, port 10007.
  AsyncSocketClient() : AsyncSocketClient(SocketSettings::Current().serverAddress, SocketClientHandler::kDefaultPort) {}
  AsyncSocketClient(const std::string& ip, int port)
      : clientHandler(std::make_unique<SocketClientHandler>(this, ip, port)) {}
  ~AsyncSocketClient() override { clientHandler.reset(); }

  void SetDataCoder(std::shared_ptr<AsyncSocketDataCoder<T>> dataCoder) { m_dataCoder.Set(std::move(dataCoder)); }
  void SetCallbackExecutor(Executor executor) {
    std::lock_guard lock(m_mutex);
    m_executor = std::move(executor);
  }

  std::vector<std::uint8_t> Encode(const T& obj) { return m_dataCoder.Get()->Encode(obj); }
  T Decode(std::span<const std::uint8_t> bytes) { return m_dataCoder.Get()->Decode(bytes); }

  void Post(const T& obj) { clientHandler->SendMessage(Encode(obj)); }
  void Post(IRequestHandler& send) { clientHandler->SendMessage(send.Code()); }
  // Registers the callback for the next reply that send claims; sends nothing. Throws
  // std::invalid_argument when send is already waiting for its reply.
  void Get(std::shared_ptr<IRequestHandler> send, Callback callback) {
    std::lock_guard lock(m_mutex);
    for (const auto& entry : mHandlerDict) {
      if (entry.first == send) throw std::invalid_argument("this request handler is already waiting for a reply");
    }
    mHandlerDict.emplace_back(std::move(send), std::move(callback));
  }
  void Get(IRequestHandler& requestHandler, IResponseHandler&) { clientHandler->SendMessage(requestHandler.Code()); }

  void ShutDown() { clientHandler->Shutdown(); }
  void Dispose() {}
  SocketClientHandler& handler() { return *clientHandler; }
  std::size_t Pending() const {
    std::lock_guard lock(m_mutex);
    return mHandlerDict.size();
  }

  void Receive(std::span<const std::uint8_t> bytes) override {
    T reply = Decode(bytes);
    Callback callback;
    Executor executor;
    {
      std::lock_guard lock(m_mutex);
      for (auto it = mHandlerDict.begin(); it != mHandlerDict.end(); ++it) {
        if (it->first->IsRequest()) {
          callback = std::move(it->second);
          mHandlerDict.erase(it);
          break;
        }
      }
      executor = m_executor;
    }
    if (!callback) return;
    if (executor) {
      executor([callback = std::move(callback), reply = std::move(reply)] { callback(reply); });
    } else {
      callback(reply);
    }
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<std::pair<std::shared_ptr<IRequestHandler>, Callback>> mHandlerDict;
  DataCoderSlot<T> m_dataCoder{"socket client must SetDataCoder"};
  Executor m_executor;
  // Last, so its receiving thread stops before the rest goes.
  std::unique_ptr<SocketClientHandler> clientHandler;
};

}  // namespace Game::Utilities
