#pragma once
// A plain object bound to a scene object through its ComponentAdapter: routines and
// delayed actions run on that object and end with it. Unbound until Init.
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/adapter/ComponentAdapter.h"
#include "framework/core/DelayedActions.h"

namespace Game::Framework {

class MonoAdapterObject {
 public:
  MonoAdapterObject() = default;
  virtual ~MonoAdapterObject() = default;
  MonoAdapterObject(const MonoAdapterObject&) = delete;
  MonoAdapterObject& operator=(const MonoAdapterObject&) = delete;

  // Binds to the transform's object, adding its ComponentAdapter when it has none, then
  // runs OnInit.
  void Init(eng::Transform* trans);

  // Null while unbound and once the object is gone.
  eng::Transform* transform() const { return m_Transform.get(); }
  eng::GameObject* gameObject() const { return m_GameObject.get(); }
  ComponentAdapter* adapter() const { return m_Adapter.get(); }

  // Refused (empty handle, warning) while unbound or when the object is inactive.
  eng::RoutineHandle StartCoroutine(eng::Routine routine);
  void StopCoroutine(const eng::RoutineHandle& routine);
  void StopAllCoroutines();

  // Delayed actions, one pending run per action (see DelayedActions).
  void Post(eng::Action<> action) { m_DelayRoutines.Post(m_Adapter.get(), 0, std::move(action)); }
  void PostDelay(float time, eng::Action<> action) { m_DelayRoutines.Post(m_Adapter.get(), time, std::move(action)); }
  void ClearDelay(const eng::Action<>& action) { m_DelayRoutines.Clear(action); }
  void ClearAllDelay() { m_DelayRoutines.ClearAll(); }
  bool HasDelay(const eng::Action<>& action) const { return m_DelayRoutines.IsPending(action); }

 protected:
  // After the binding; the adapter is in place.
  virtual void OnInit() {}

 private:
  eng::Handle<eng::Transform> m_Transform;
  eng::Handle<eng::GameObject> m_GameObject;
  eng::Handle<ComponentAdapter> m_Adapter;
  DelayedActions m_DelayRoutines;
};

}  // namespace Game::Framework
