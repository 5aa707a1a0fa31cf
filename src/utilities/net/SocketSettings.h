#pragma once
// The socket utilities' settings: the server that SocketClientHandler() reaches, how long
// a connect may take, and the limits that keep a peer from making us allocate or buffer
// without bound. Read when a handler or channel is made; set them before.
#include <chrono>
#include <cstddef>
#include <string>

namespace Game::Utilities {

struct SocketSettings {
  std::string serverAddress = "127.0.0.1";
  std::chrono::milliseconds connectTimeout{5000};
  // Largest payload a framed handler accepts; kept below 111 x 65536, the smallest 32-bit
  // length a client header (bytes 2-3 = 6F 00) can be mistaken for.
  std::size_t maxFrameSize = 1u << 20;
  // Bytes a channel's send ring may hold before Send refuses more.
  std::size_t sendHighWater = 16u << 20;

  static SocketSettings& Current() {
    static SocketSettings settings;
    return settings;
  }
};

}  // namespace Game::Utilities
