#pragma once
// Hands native reports to the main thread of the current app. A Sender may be copied to
// any thread and outlive the app: once the app's services are gone its steps are dropped,
// so a late report from a native thread never touches a dead frame loop.
#include <functional>
#include <memory>
#include <mutex>

#include "engine/core/App.h"

namespace eng {
class MainThreadQueue;
}

namespace Game {

class MainThreadHandOff : public eng::AppService {
  struct State {
    std::mutex mutex;
    eng::MainThreadQueue* queue = nullptr;
  };

 public:
  class Sender {
   public:
    Sender() = default;
    // Safe from any thread; the step runs at the start of the next frame. False when the
    // app is gone (or the sender is empty) and the step was dropped.
    bool Post(std::function<void()> step) const;
    explicit operator bool() const { return static_cast<bool>(m_state); }

   private:
    friend class MainThreadHandOff;
    explicit Sender(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
  };

  MainThreadHandOff();
  ~MainThreadHandOff() override;

  // Main thread only: the sender of the current app.
  static Sender Current();
  Sender sender() const { return Sender(m_state); }

 private:
  std::shared_ptr<State> m_state;
};

}  // namespace Game
