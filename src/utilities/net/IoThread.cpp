/*
 * Runs an asio context on a thread of its own, which the work guard keeps alive while nothing is
 * queued.
 */
#include "utilities/net/IoThread.h"

#include <asio/post.hpp>
#include <future>

namespace Game::Utilities {

IoThread::IoThread() : m_guard(asio::make_work_guard(m_context)), m_thread([this] { m_context.run(); }) {}

IoThread::~IoThread() { Stop(); }

void IoThread::Stop() {
  m_guard.reset();
  m_context.stop();
  if (m_thread.joinable()) m_thread.join();
}

void IoThread::Run(const std::function<void()>& fn) {
  if (IsCurrent()) {
    fn();
    return;
  }
  // Waiting for the result keeps fn and done alive for the posted lambda, which refers to both.
  std::promise<void> done;
  asio::post(m_context, [&] {
    try {
      fn();
      done.set_value();
    } catch (...) {
      done.set_exception(std::current_exception());
    }
  });
  done.get_future().get();
}

}  // namespace Game::Utilities
