#pragma once
// A framed TCP server: accepts clients on its own thread and hands each frame they send
// to its receiver there. Frames carry a 32-bit length then the payload; the client
// handler's header (a 16-bit length, then 6F 00) is taken too. A connection that ends or
// breaks the framing is closed and forgotten.
#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "utilities/net/ISocketServer.h"
#include "utilities/net/IoThread.h"

namespace Game::Utilities {

class SocketServerHandler {
 public:
  static constexpr int kLocalPort = 2000;

  class Connection;
  using ConnectionPtr = std::shared_ptr<Connection>;

  // NetUtility::GetIP(), port 2000.
  SocketServerHandler();
  explicit SocketServerHandler(ISocketServer* server);
  SocketServerHandler(const std::string& ip, int port);
  // The receiver must outlive the handler. An address that does not parse, a failed bind
  // or listen throws.
  SocketServerHandler(ISocketServer* server, const std::string& ip, int port);
  ~SocketServerHandler();
  SocketServerHandler(const SocketServerHandler&) = delete;
  SocketServerHandler& operator=(const SocketServerHandler&) = delete;

  // Sends one frame to the connection, blocking; its error when the send fails.
  void SendMessage(const ConnectionPtr& client, std::span<const std::uint8_t> buf);
  // Sends one frame to every connection. The ones that fail are closed and forgotten, the
  // others still get it; then one std::runtime_error names the failed ones.
  void SendMessageAll(std::span<const std::uint8_t> buf);
  // Closes the listening socket; accepted connections stay open. Waits for the receiving
  // thread, so a receiver blocked there holds it up.
  void Shutdown();
  void Dispose() {}

  // The connections, in order of acceptance.
  std::vector<ConnectionPtr> Clients() const;
  asio::ip::tcp::endpoint LocalEndPoint() const { return m_localEndPoint; }
  static asio::ip::tcp::endpoint RemoteEndPoint(const ConnectionPtr& client);

  static std::vector<std::uint8_t> EncodeBytes(std::span<const std::uint8_t> bytes);

 private:
  void StartAccept();
  void StartReceive(const ConnectionPtr& client);
  void Close(const ConnectionPtr& client);

  IoThread m_io;
  asio::ip::tcp::acceptor mServer;
  asio::ip::tcp::endpoint m_localEndPoint;
  ISocketServer* mSocketServer;
  mutable std::mutex m_clientsMutex;
  std::vector<ConnectionPtr> mClients;
};

}  // namespace Game::Utilities
