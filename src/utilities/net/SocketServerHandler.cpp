/*
 * Accepts TCP connections and cuts each one's stream into payloads for a single receiver. The
 * accept loop and a receive loop per connection run on the io thread, and each loop renews itself
 * from its own completion. The list of connections is shared with sending threads under
 * m_clientsMutex, and Clients copies it so that nobody holds the lock while sending or closing.
 * Sends block on the caller's thread.
 */
#include "utilities/net/SocketServerHandler.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "utilities/net/FrameDecoder.h"
#include "utilities/net/NetUtility.h"
#include "utilities/net/SocketSettings.h"

namespace Game::Utilities {

namespace {
std::string Text(const asio::ip::tcp::endpoint& ep) {
  std::ostringstream s;
  s << ep;
  return s.str();
}
}  // namespace

// State of one accepted peer, held by shared_ptr from the client list and from pending
// completions, so buffer and socket outlive a read even after the peer is removed from the list.
// Its decoder accepts the short client header as well as 32-bit lengths.
class SocketServerHandler::Connection {
 public:
  explicit Connection(asio::io_context& io) : socket(io), decoder(SocketSettings::Current().maxFrameSize, true) {}
  asio::ip::tcp::socket socket;
  asio::ip::tcp::endpoint remote;
  std::array<std::uint8_t, 1024> buffer{};
  FrameDecoder decoder;
  std::mutex sendMutex;  // one frame at a time on the wire
};

SocketServerHandler::SocketServerHandler() : SocketServerHandler(nullptr) {}

SocketServerHandler::SocketServerHandler(ISocketServer* server)
    : SocketServerHandler(server, NetUtility::GetIP().value_or(""), kLocalPort) {}

SocketServerHandler::SocketServerHandler(const std::string& ip, int port) : SocketServerHandler(nullptr, ip, port) {}

SocketServerHandler::SocketServerHandler(ISocketServer* server, const std::string& ip, int port)
    : mServer(m_io.context()), mSocketServer(server) {
  const asio::ip::tcp::endpoint at(asio::ip::make_address_v4(ip), static_cast<unsigned short>(port));
  mServer.open(at.protocol());
  mServer.bind(at);
  mServer.listen(10);
  // Asked of the socket rather than copied from the argument: with port 0 the system picks the
  // port, and this holds the real one.
  m_localEndPoint = mServer.local_endpoint();
  eng::Log::Info(eng::Format("Server {0} Start", Text(m_localEndPoint)));
  m_io.Run([this] { StartAccept(); });
}

SocketServerHandler::~SocketServerHandler() {
  // Everything is closed on the io thread before it stops. The loop walks a copy because Close
  // erases from mClients.
  m_io.Run([this] {
    std::error_code ignored;
    mServer.close(ignored);
    for (const auto& c : Clients()) Close(c);
  });
  m_io.Stop();
}

void SocketServerHandler::StartAccept() {
  // The connection is made before the accept, which needs a socket to fill; the lambda's copy
  // keeps it alive until then.
  auto client = std::make_shared<Connection>(m_io.context());
  mServer.async_accept(client->socket, [this, client](const std::error_code& error) {
    if (error) {
      if (error != asio::error::operation_aborted) eng::Log::Error(std::system_error(error, "accepting").what());
      return;
    }
    std::error_code ec;
    // Remembered now because a closed socket can no longer report its peer. If the peer has
    // already gone, ec takes the error and remote keeps its default value.
    client->remote = client->socket.remote_endpoint(ec);
    eng::Log::Info(eng::Format("Client {0} connect!", Text(client->remote)));
    {
      std::lock_guard lock(m_clientsMutex);
      if (std::find(mClients.begin(), mClients.end(), client) == mClients.end()) mClients.push_back(client);
    }
    StartReceive(client);
    StartAccept();
  });
}

void SocketServerHandler::StartReceive(const ConnectionPtr& client) {
  client->socket.async_read_some(
      asio::buffer(client->buffer), [this, client](const std::error_code& error, std::size_t n) {
        // Our own close cancelled the read, so there is nothing left to log or close.
        if (error == asio::error::operation_aborted) return;
        if (error == asio::error::eof || (!error && n == 0)) {
          Close(client);
          return;
        }
        try {
          if (error) throw std::system_error(error, "receiving from " + Text(client->remote));
          client->decoder.Feed(std::span(client->buffer.data(), n), [this](std::span<const std::uint8_t> payload) {
            if (mSocketServer) mSocketServer->Receive(payload);
          });
        } catch (const std::exception& e) {
          eng::Log::Error(e.what());
          Close(client);
          return;
        }
        StartReceive(client);
      });
}

// May be called from any thread and more than once for the same client: erasing an absent entry
// does nothing, and errors from a closed socket are ignored.
void SocketServerHandler::Close(const ConnectionPtr& client) {
  {
    std::lock_guard lock(m_clientsMutex);
    mClients.erase(std::remove(mClients.begin(), mClients.end(), client), mClients.end());
  }
  // Closed on the io thread, where its receive runs.
  auto close = [client] {
    std::error_code ignored;
    client->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    client->socket.close(ignored);
  };
  if (m_io.IsCurrent()) {
    close();
  } else {
    // The posted copy of the lambda holds its own reference, so the socket exists until it has
    // been closed.
    asio::post(m_io.context(), close);
  }
}

std::vector<SocketServerHandler::ConnectionPtr> SocketServerHandler::Clients() const {
  std::lock_guard lock(m_clientsMutex);
  return mClients;
}

asio::ip::tcp::endpoint SocketServerHandler::RemoteEndPoint(const ConnectionPtr& client) { return client->remote; }

std::vector<std::uint8_t> SocketServerHandler::EncodeBytes(std::span<const std::uint8_t> bytes) {
  // A larger size would set the top bit of the length, which FrameDecoder reads as negative.
  if (bytes.size() > 0x7fffffffu) throw std::invalid_argument("a frame holds at most 2147483647 bytes");
  std::vector<std::uint8_t> frame(4 + bytes.size());
  const auto n = static_cast<std::uint32_t>(bytes.size());
  // Low byte first: 300 bytes give the header 2C 01 00 00.
  for (int i = 0; i < 4; ++i) frame[i] = static_cast<std::uint8_t>((n >> (8 * i)) & 0xff);
  std::copy(bytes.begin(), bytes.end(), frame.begin() + 4);
  return frame;
}

void SocketServerHandler::SendMessage(const ConnectionPtr& client, std::span<const std::uint8_t> buf) {
  const auto frame = EncodeBytes(buf);
  // The lock belongs to the connection, so a slow peer does not hold up sends by other threads to
  // other peers.
  std::lock_guard lock(client->sendMutex);
  asio::write(client->socket, asio::buffer(frame));
}

void SocketServerHandler::SendMessageAll(std::span<const std::uint8_t> buf) {
  // Failures are collected and thrown at the end, so one broken connection does not keep the frame
  // from the rest. Each failed client is closed and dropped.
  std::string failed;
  for (const auto& client : Clients()) {
    try {
      SendMessage(client, buf);
    } catch (const std::exception& e) {
      if (!failed.empty()) failed += ", ";
      failed += Text(client->remote) + " (" + e.what() + ")";
      Close(client);
    }
  }
  if (!failed.empty()) throw std::runtime_error("sending to all failed for " + failed);
}

void SocketServerHandler::Shutdown() {
  // Ends accepting; connections already made stay open and keep receiving.
  m_io.Run([this] {
    std::error_code ignored;
    mServer.close(ignored);
  });
}

}  // namespace Game::Utilities
