#pragma once
// A singleton bound to its own scene object, named after its class and made a child of the
// engine's object on first access; it lives until that object is destroyed (usually with
// the engine's), and the next access makes a fresh one. T is the derived class and has a
// public parameterless constructor.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/Engine.h"
#include "framework/core/MonoAdapterObject.h"
#include "framework/core/TypeName.h"

namespace Game::Framework {

template <class T>
class MonoSingleton : public MonoAdapterObject {
 public:
  static T* instance();
  // Whether one exists now, without making one.
  static bool HasInstance() { return s_Instance && s_Instance->gameObject(); }

 protected:
  // When the singleton's object is destroyed, before the instance is cleared.
  virtual void OnDestroy() {}

 private:
  void OnCreate() { adapter()->onDestroy = ENG_METHOD(this, OnDestroyInternal); }
  void OnDestroyInternal();

  static inline std::unique_ptr<T> s_Instance;
};

template <class T>
T* MonoSingleton<T>::instance() {
  // An object that went without its destroy step (it never woke) leaves a stale instance.
  if (s_Instance && !s_Instance->gameObject()) s_Instance.reset();
  if (!s_Instance && Engine::IsTearingDown()) {
    // Nothing is made under an engine that is going away; callers in destroy steps check.
    eng::Log::Warning(eng::Format("{0} is not made while the engine is being destroyed", TypeName::Short<T>()));
    return nullptr;
  }
  if (!s_Instance) {
    Engine* engine = Engine::instance();
    eng::GameObject* go = eng::GameObject::Create(TypeName::Short<T>(), &engine->transform());
    // Stored before Init, so OnInit (and what it calls) can already use instance().
    s_Instance = std::make_unique<T>();
    T* made = s_Instance.get();
    static_cast<MonoSingleton<T>*>(made)->Init(&go->transform());
    static_cast<MonoSingleton<T>*>(made)->OnCreate();
  }
  return s_Instance.get();
}

template <class T>
void MonoSingleton<T>::OnDestroyInternal() {
  OnDestroy();
  // Deletes this object: nothing may follow.
  if (s_Instance.get() == this) s_Instance.reset();
}

}  // namespace Game::Framework
