#pragma once
// A framed TCP client: connects at once (blocking, within SocketSettings::connectTimeout),
// sends frames of a 16-bit length, the value 111 and the payload, and hands each frame
// it receives (a 32-bit length, then the payload) to its receiver on its own thread.
// A failed connect is logged and leaves the handler unconnected.
#include <asio/ip/tcp.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "utilities/net/FrameDecoder.h"
#include "utilities/net/ISocketClient.h"
#include "utilities/net/IoThread.h"

namespace Game::Utilities {

class SocketClientHandler {
 public:
  static constexpr int kDefaultPort = 10007;
  static constexpr int kLocalPort = 2000;
  static constexpr std::size_t kMaxPayload = 32767;

  // SocketSettings::serverAddress, port 10007, no receiver.
  SocketClientHandler();
  SocketClientHandler(const std::string& ip, int port);
  // NetUtility::GetIP(), port 2000.
  explicit SocketClientHandler(ISocketClient* client);
  // The receiver must outlive the handler. An address that does not parse throws.
  SocketClientHandler(ISocketClient* client, const std::string& ip, int port);
  ~SocketClientHandler();
  SocketClientHandler(const SocketClientHandler&) = delete;
  SocketClientHandler& operator=(const SocketClientHandler&) = delete;

  void SetSocketClient(ISocketClient* client) { mSocketClient = client; }
  // Sends one frame, blocking. Throws std::invalid_argument for a payload over 32767
  // bytes before sending anything, the socket's error when the send fails.
  void SendMessage(std::span<const std::uint8_t> bytes);
  void Shutdown();
  void Dispose() {}
  bool IsConnected() const { return m_connected; }

  // The client frame of a payload of at most 32767 bytes.
  static std::vector<std::uint8_t> EncodeBytes(std::span<const std::uint8_t> bytes);

 private:
  void Connect(const std::string& ip, int port);
  void StartReceive();
  void CloseOnIo();

  IoThread m_io;
  asio::ip::tcp::socket mClient;
  std::atomic<ISocketClient*> mSocketClient{nullptr};
  std::atomic<bool> m_connected{false};
  std::array<std::uint8_t, 1024> buffer{};
  FrameDecoder m_decoder;
  std::mutex m_sendMutex;
};

}  // namespace Game::Utilities
