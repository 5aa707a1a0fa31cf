#pragma once
// A scene object: a name, an active flag, a transform, components and children.
// A GameObject owns its components and its children; a scene owns its root objects.
// Destroy is deferred to the end of the frame; refer to objects across frames by Handle.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject final : public Object {
 public:
  // Creates an object under parent (or as a root of the active scene) with a plain Transform.
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // The same with a transform of a derived class (RectTransform for UI nodes).
  template <class TTransform>
  static GameObject* CreateWith(std::string name, Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateImpl(std::move(name), parent, std::make_unique<TTransform>());
  }
  // Deep copy of source (components, children, state) under parent; references inside the
  // copied subtree are re-pointed to the copy. worldPositionStays keeps the world position.
  static GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr,
                                 bool worldPositionStays = false);

  ~GameObject() override;

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }
  Transform& transform() const { return *m_transform; }
  Scene* scene() const;
  GameObject* parentObject() const { return m_parent; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
  const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  bool activeSelf() const { return m_activeSelf; }
  bool activeInHierarchy() const { return m_activeInHierarchy; }
  void SetActive(bool on);
  bool IsDestroyPending() const { return m_destroyPending; }

  std::string tag;
  int layer = 0;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  // Adds a component made elsewhere (templates build components by type name).
  Component* AttachComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (auto& c : m_components)
      if (!c->m_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : m_components)
      if (!c->m_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : m_children)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    GetComponents(out);
    for (auto& ch : m_children) ch->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->m_parent)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  // The first active object of that name (or "a/b" path from a root) in the loaded scenes.
  static GameObject* Find(std::string_view nameOrPath);

 private:
  friend class Transform;
  friend class Scene;
  friend class App;
  friend class Component;
  GameObject() = default;
  static GameObject* CreateImpl(std::string name, Transform* parent, std::unique_ptr<Transform> t);
  static void WakeComponent(Component* c);
  friend void DontDestroyOnLoad(GameObject* object);
  static std::unique_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map);
  void Reparent(GameObject* newParent, int index = -1);
  std::unique_ptr<GameObject> DetachFromOwner();
  void PropagateActive(bool parentActive);
  void CollectSubtree(std::vector<GameObject*>& out);

  std::string m_name;
  bool m_activeSelf = true;
  bool m_activeInHierarchy = false;
  bool m_destroyPending = false;
  Transform* m_transform = nullptr;
  GameObject* m_parent = nullptr;
  Scene* m_scene = nullptr;  // the scene of a root object; children ask their root
  std::vector<std::unique_ptr<Component>> m_components;
  std::vector<std::unique_ptr<GameObject>> m_children;
};

// Deferred destruction, at the end of the frame: the object's subtree, or one component.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Immediate destruction, for tools and tests that are not inside a frame callback.
void DestroyImmediate(GameObject* object);
// Keeps a root object (and its subtree) across single scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* Component::GetComponent() const {
  return m_gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return m_gameObject->GetComponentInParent<T>();
}

}  // namespace eng
