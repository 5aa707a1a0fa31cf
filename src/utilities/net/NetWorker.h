#pragma once
// The worker thread that runs the socket channels' asynchronous operations: made on first
// use, stopped and joined when the program ends. Completions run here and only hand their
// results to the owner thread.
#include <asio/io_context.hpp>

namespace Game::Utilities {

class NetWorker {
 public:
  static asio::io_context& Context();
};

}  // namespace Game::Utilities
