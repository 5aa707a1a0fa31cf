#include "utilities/net/NetWorker.h"

#include "utilities/net/IoThread.h"
#include "utilities/net/ThreadSynchronizationContext.h"

namespace Game::Utilities {

asio::io_context& NetWorker::Context() {
  // The queue the completions post to is made first, so it outlives the worker.
  ThreadSynchronizationContext::Instance();
  static IoThread worker;
  return worker.context();
}

}  // namespace Game::Utilities
