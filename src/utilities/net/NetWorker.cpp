#include "utilities/net/NetWorker.h"

#include <asio/executor_work_guard.hpp>
#include <thread>

#include "utilities/net/ThreadSynchronizationContext.h"

namespace Game::Utilities {

namespace {
struct Worker {
  Worker() : guard(asio::make_work_guard(context)), thread([this] { context.run(); }) {}
  ~Worker() {
    guard.reset();
    context.stop();
    thread.join();
  }
  asio::io_context context;
  asio::executor_work_guard<asio::io_context::executor_type> guard;
  std::thread thread;
};
}  // namespace

asio::io_context& NetWorker::Context() {
  // The queue the completions post to is made first, so it outlives the worker.
  ThreadSynchronizationContext::Instance();
  static Worker worker;
  return worker.context;
}

}  // namespace Game::Utilities
