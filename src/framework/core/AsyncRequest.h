#pragma once
// A catalogue operation plus a finishing function, as one object a routine can wait on:
// `co_await request->Wait();`. The first advance starts the wait on the shared routine host;
// the finishing function runs on the main thread, at least one frame after the load
// completes, exactly once. Never restarted. The creator releases the handle.
#include <functional>
#include <memory>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Routine.h"
#include "framework/core/BaseObject.h"
#include "framework/core/ResManager.h"
#include "framework/event/Bundle.h"

namespace Game::Framework {

template <class T>
class AsyncRequest : public BaseObject, public std::enable_shared_from_this<AsyncRequest<T>> {
 public:
  T Result{};
  Bundle bundle;
  std::shared_ptr<eng::AssetHandle> handle;
  std::function<T(Bundle&, const std::shared_ptr<eng::AssetHandle>&)> Event;

  // The advance: starts on the first call; true while not done.
  bool MoveNext() {
    if (!m_ExecuteOnce) {
      m_ExecuteOnce = true;
      Execute();
    }
    return !m_IsDone;
  }
  // Each wait step lasts one frame.
  const void* Current() const { return nullptr; }
  void Reset() {}

  bool IsDone() const { return m_IsDone; }
  // The load's progress, not the finishing function's.
  float PercentComplete() const { return handle ? handle->progress() : 0.0f; }
  void ReleaseHandle() {
    if (handle) ResManager::instance()->Release(handle);
  }
  // A nested routine that advances the request once a frame until it is done.
  eng::Routine Wait() { return WaitFor(this->shared_from_this()); }

 private:
  void Execute() {
    if (!Event) {
      m_IsDone = true;
      return;
    }
    StartCoroutine(DoExecute(this->shared_from_this()));
  }
  static eng::Routine WaitFor(std::shared_ptr<AsyncRequest> self) {
    while (self->MoveNext()) co_await eng::NextFrame{};
  }
  static eng::Routine DoExecute(std::shared_ptr<AsyncRequest> self) {
    while (self->handle && !self->handle->IsDone()) co_await eng::NextFrame{};
    // One frame after completion, so a routine never sees the result in the load's frame.
    co_await eng::NextFrame{};
    self->Result = self->Event(self->bundle, self->handle);
    self->m_IsDone = true;
  }

  bool m_IsDone = false;
  bool m_ExecuteOnce = false;
};

}  // namespace Game::Framework
