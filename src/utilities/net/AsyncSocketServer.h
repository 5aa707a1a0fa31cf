#pragma once
// A typed framed server: encodes a value once and sends it to every connection.
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "utilities/net/AsyncSocketDataCoder.h"
#include "utilities/net/DataCoderSlot.h"
#include "utilities/net/ISocketServer.h"
#include "utilities/net/SocketServerHandler.h"

namespace Game::Utilities {

template <class T>
class AsyncSocketServer : public ISocketServer {
 public:
  // NetUtility::GetIP(), port 2000.
  AsyncSocketServer() : serverHandler(std::make_unique<SocketServerHandler>(this)) {}
  AsyncSocketServer(const std::string& ip, int port)
      : serverHandler(std::make_unique<SocketServerHandler>(this, ip, port)) {}
  ~AsyncSocketServer() override { serverHandler.reset(); }

  void SetDataCoder(std::shared_ptr<AsyncSocketDataCoder<T>> dataCoder) { m_dataCoder.Set(std::move(dataCoder)); }
  std::vector<std::uint8_t> Encode(const T& obj) { return m_dataCoder.Get()->Encode(obj); }
  T Decode(std::span<const std::uint8_t> bytes) { return m_dataCoder.Get()->Decode(bytes); }

  // Throws std::logic_error without a coder; see SocketServerHandler::SendMessageAll.
  void PostAll(const T& obj) { serverHandler->SendMessageAll(Encode(obj)); }
  // What a typed server does with one value or a received payload is not settled yet.
  void Post(const T&) {}
  void Receive(std::span<const std::uint8_t>) override {}
  void ShutDown() { serverHandler->Shutdown(); }
  void Dispose() {}
  SocketServerHandler& handler() { return *serverHandler; }

 private:
  DataCoderSlot<T> m_dataCoder{"socket server must SetDataCoder"};
  std::unique_ptr<SocketServerHandler> serverHandler;
};

}  // namespace Game::Utilities
