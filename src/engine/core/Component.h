#pragma once
// A component: behaviour attached to a GameObject. The engine calls, on the main thread:
//   Awake      once, when the object is first active in the hierarchy (even if disabled);
//   OnEnable   each time it becomes enabled on an active object (after Awake);
//   Start      once, before its first Update;
//   Update, LateUpdate once per frame, FixedUpdate once per fixed step, while enabled and active;
//   OnDisable  when disabled, deactivated or before being destroyed;
//   OnDestroy  when it is destroyed (only if it woke).
// A callback that throws is logged and ends only that callback. Destroy is deferred to the
// end of the frame; callbacks may create, destroy, activate and deactivate freely.
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;

// Old object -> its copy, filled while a subtree is cloned; components use it to re-point
// references that point inside the cloned subtree.
class CloneMap {
 public:
  void Add(const Object* from, Object* to) { m_map[from] = to; }
  Object* Find(const Object* from) const {
    auto it = m_map.find(from);
    return it == m_map.end() ? nullptr : it->second;
  }
  template <class T>
  void Remap(Handle<T>& h) const {
    if (!h.raw()) return;
    if (Object* o = Find(static_cast<const Object*>(h.raw()))) h = Handle<T>(static_cast<T*>(o));
  }
  template <class T>
  void Remap(T*& p) const {
    if (!p) return;
    if (Object* o = Find(static_cast<const Object*>(p))) p = static_cast<T*>(o);
  }

 private:
  std::unordered_map<const Object*, Object*> m_map;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o);
  ~Component() override;

  GameObject& gameObject() const { return *m_gameObject; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return m_enabled; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool IsAwake() const { return m_awoken; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines run on this component's object: they stop when the object is deactivated or
  // destroyed (not when the component is disabled). Starting on an inactive host is refused.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // The class name, for templates, logs and lookups by type name.
  virtual const char* TypeName() const = 0;
  // A copy of this component for a cloned object; references are re-pointed in OnCloned.
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // Called on the copy once the whole subtree is cloned. Re-point handles through the map;
  // reset runtime-only state (callbacks assigned by code are not carried over by default).
  virtual void OnCloned(const CloneMap&) {}
  // Whether the layout pass must look at this component (fitters and layout groups): the
  // pass walks every canvas several times a frame and need not cast all the others.
  virtual bool TakesPartInLayout() const { return false; }

 protected:
  // Once, when the component is added to an active object (or the object is first activated).
  virtual void Awake() {}
  // Each time the component becomes active and enabled, after Awake.
  virtual void OnEnable() {}
  // Once, before the first Update after the component is enabled.
  virtual void Start() {}
  // Once a frame while enabled (only for classes that ask for updates).
  virtual void Update() {}
  // At each fixed physics step while enabled.
  virtual void FixedUpdate() {}
  // Once a frame while enabled, after every Update.
  virtual void LateUpdate() {}
  // Each time the component stops being active and enabled, and before OnDestroy.
  virtual void OnDisable() {}
  // Once, when the component or its object is destroyed; release what it holds.
  virtual void OnDestroy() {}
  // Whether the engine must call Update/LateUpdate/FixedUpdate for this class.
  virtual bool WantsFrameCallbacks() const { return true; }

 private:
  friend class GameObject;
  friend class App;
  GameObject* m_gameObject = nullptr;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_live = false;       // in the app's list of enabled components on active objects
  bool m_destroyed = false;  // OnDestroy ran
  int m_liveIndex = -1;
};

// Declares the boilerplate every concrete component needs.
#define ENG_COMPONENT(Class)                                                                                   \
 public:                                                                                                       \
  static constexpr const char* kTypeName = #Class;                                                             \
  const char* TypeName() const override { return #Class; }                                                     \
  std::unique_ptr<::eng::Component> CloneComponent() const override { return std::make_unique<Class>(*this); } \
                                                                                                               \
 private:

}  // namespace eng
