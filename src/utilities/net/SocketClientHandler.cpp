/*
 * Runs a framed TCP connection whose receive loop lives on the handler's io thread. Construction
 * connects and starts the loop; each read goes through the decoder to the receiver, and end of
 * stream or an error closes the socket. Sending happens on the caller's thread, while connecting,
 * closing and starting to receive are passed to the io thread with Run.
 */
#include "utilities/net/SocketClientHandler.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include <future>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "utilities/net/NetUtility.h"
#include "utilities/net/SocketSettings.h"

namespace Game::Utilities {

namespace {
std::string LocalAddress() {
  // An empty address fails to parse, as a missing one must.
  return NetUtility::GetIP().value_or("");
}
}  // namespace

SocketClientHandler::SocketClientHandler()
    : SocketClientHandler(nullptr, SocketSettings::Current().serverAddress, kDefaultPort) {}

SocketClientHandler::SocketClientHandler(const std::string& ip, int port) : SocketClientHandler(nullptr, ip, port) {}

SocketClientHandler::SocketClientHandler(ISocketClient* client)
    : SocketClientHandler(client, LocalAddress(), kLocalPort) {}

SocketClientHandler::SocketClientHandler(ISocketClient* client, const std::string& ip, int port)
    : mClient(m_io.context()), mSocketClient(client), m_decoder(SocketSettings::Current().maxFrameSize, false) {
  Connect(ip, port);
}

SocketClientHandler::~SocketClientHandler() {
  // The socket is closed before the thread stops, because Run needs a running context to finish.
  m_io.Run([this] { CloseOnIo(); });
  m_io.Stop();
}

void SocketClientHandler::Connect(const std::string& ip, int port) {
  // Parsed outside the try block, so a bad address reaches the caller, whereas connection failures
  // are logged.
  const asio::ip::tcp::endpoint server(asio::ip::make_address_v4(ip), static_cast<unsigned short>(port));
  try {
    std::promise<std::error_code> connected;
    auto result = connected.get_future();
    m_io.Run([&] { mClient.async_connect(server, [&](const std::error_code& ec) { connected.set_value(ec); }); });
    std::error_code error;
    if (result.wait_for(SocketSettings::Current().connectTimeout) != std::future_status::ready) {
      // Closing cancels the pending connect. The wait that follows lets its completion run while
      // the promise it refers to still exists.
      m_io.Run([this] { CloseOnIo(); });
      result.wait();
      error = asio::error::timed_out;
    } else {
      error = result.get();
    }
    if (error) throw std::system_error(error, eng::Format("connecting to {0}:{1}", ip, port));
    // Set before receiving starts, so that a close from the receive loop is not overwritten.
    m_connected = true;
    eng::Log::Info("Server Connected!");
    m_io.Run([this] { StartReceive(); });
  } catch (const std::exception& e) {
    eng::Log::Error(e.what());
  }
}

// Must run on the io thread. A read still pending completes with operation_aborted, which ends the
// receive loop; repeated calls are harmless because a closed socket is skipped.
void SocketClientHandler::CloseOnIo() {
  std::error_code ignored;
  if (mClient.is_open()) {
    mClient.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    mClient.close(ignored);
  }
  m_connected = false;
}

void SocketClientHandler::StartReceive() {
  // One read is outstanding at a time, since buffer is reused: the next starts after the decoder
  // has consumed this one.
  mClient.async_read_some(asio::buffer(buffer), [this](const std::error_code& error, std::size_t n) {
    if (error == asio::error::operation_aborted) return;
    if (error == asio::error::eof || (!error && n == 0)) {
      CloseOnIo();
      return;
    }
    try {
      if (error) throw std::system_error(error, "receiving");
      m_decoder.Feed(std::span(buffer.data(), n), [this](std::span<const std::uint8_t> payload) {
        // Loaded once into a local, because SetSocketClient may swap the pointer between the test
        // and the call.
        if (ISocketClient* receiver = mSocketClient) receiver->Receive(payload);
      });
    } catch (const std::exception& e) {
      eng::Log::Error(e.what());
      CloseOnIo();
      return;
    }
    StartReceive();
  });
}

std::vector<std::uint8_t> SocketClientHandler::EncodeBytes(std::span<const std::uint8_t> bytes) {
  // The length field is 16 bits wide; anything longer would go out with a wrong length.
  if (bytes.size() > kMaxPayload) {
    throw std::invalid_argument(
        eng::Format("a client frame holds at most {0} bytes, this payload has {1}", kMaxPayload, bytes.size()));
  }
  std::vector<std::uint8_t> frame(4 + bytes.size());
  // The length goes low byte first: 300 bytes give the header 2C 01 6F 00.
  frame[0] = static_cast<std::uint8_t>(bytes.size() & 0xff);
  frame[1] = static_cast<std::uint8_t>((bytes.size() >> 8) & 0xff);
  frame[2] = 111;
  frame[3] = 0;
  std::copy(bytes.begin(), bytes.end(), frame.begin() + 4);
  return frame;
}

void SocketClientHandler::SendMessage(std::span<const std::uint8_t> bytes) {
  const auto frame = EncodeBytes(bytes);
  // asio::write may need several socket writes for a frame; the lock keeps frames from different
  // threads from mixing.
  std::lock_guard lock(m_sendMutex);
  asio::write(mClient, asio::buffer(frame));
}

void SocketClientHandler::Shutdown() {
  m_io.Run([this] { CloseOnIo(); });
}

}  // namespace Game::Utilities
