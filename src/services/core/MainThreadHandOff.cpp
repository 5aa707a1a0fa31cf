/*
 * Shares one mutex-guarded queue pointer between the service and its Senders; clearing it turns
 * later posts into drops.
 */
#include "services/core/MainThreadHandOff.h"

#include "engine/native/MainThreadQueue.h"

namespace Game {

MainThreadHandOff::MainThreadHandOff() : m_state(std::make_shared<State>()) {
  // Made first, the queue dies after this service (services die newest first).
  m_state->queue = &eng::App::Current().Service<eng::MainThreadQueue>();
}

MainThreadHandOff::~MainThreadHandOff() {
  // Waits for a Post in progress, so none is still using the queue once this destructor ends.
  std::lock_guard lock(m_state->mutex);
  m_state->queue = nullptr;
}

MainThreadHandOff::Sender MainThreadHandOff::Current() {
  return eng::App::Current().Service<MainThreadHandOff>().sender();
}

bool MainThreadHandOff::Sender::Post(std::function<void()> step) const {
  if (!m_state) return false;
  // Held through the queue's Post, so the pointer cannot be cleared between the check and its use.
  std::lock_guard lock(m_state->mutex);
  if (!m_state->queue) return false;
  m_state->queue->Post(std::move(step));
  return true;
}

}  // namespace Game
