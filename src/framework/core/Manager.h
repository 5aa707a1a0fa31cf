#pragma once
// A component singleton on the engine's object, added on first access (or after the
// previous one was destroyed) and initialised; Dispose runs when it is destroyed.
// T is the derived component class.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/core/Engine.h"

namespace Game::Framework {

template <class T>
class Manager : public eng::Component {
 public:
  static T* instance() {
    if (!s_instance && Engine::IsTearingDown()) {
      eng::Log::Warning("a manager is not made while the engine is being destroyed");
      return nullptr;
    }
    if (!s_instance) {
      T* made = Engine::instance()->gameObject().template AddComponent<T>();
      s_instance = made;
      static_cast<Manager<T>*>(made)->Init();
    }
    return s_instance.get();
  }

  // When the manager's component is destroyed; release what Init made.
  virtual void Dispose() {}
  // Once, right after the manager is made on first access.
  virtual void Init() {}

 protected:
  // A derived class that needs its own destroy step calls this one from it.
  void OnDestroy() override { Dispose(); }

 private:
  static inline eng::Handle<T> s_instance;
};

}  // namespace Game::Framework
