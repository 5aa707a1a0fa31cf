#pragma once
// The base of every screen: a plain object bound to the node the view manager built from
// the view's template. It looks up its widgets in OnInit (Bind helpers, matching the
// class's bindings table), and hosts a per-frame update list, routines and delayed actions
// on an UpdateAdapter on its own object, so all of them stop while the view is hidden.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "framework/adapter/UpdateAdapter.h"
#include "framework/core/DelayedActions.h"
#include "framework/event/Bundle.h"
#include "framework/ui/UIChildView.h"

namespace Game::Framework {

// A binding that the template cannot satisfy; the view is not registered.
class ViewBindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UIView {
 public:
  UIView() = default;
  virtual ~UIView();
  UIView(const UIView&) = delete;
  UIView& operator=(const UIView&) = delete;

  std::string name;
  // The arguments of the latest show or hide.
  BundlePtr bundle;

  eng::RectTransform* rectTransform() const { return m_RectTransform.get(); }
  eng::Transform* transform() const { return m_RectTransform.get(); }
  eng::GameObject* sceneObject() const { return m_SceneObject.get(); }

  // Binds to the view's root node, which must stand under one of the view roots, then runs
  // OnInit. Throws ViewBindError ("<Class> not view transform", or a missing binding).
  void Init(eng::RectTransform* trans);

  void Show(BundlePtr b = nullptr);
  void Hide();

  // The child view of class T, made on first request from the node at path (later paths
  // are ignored); null, and nothing kept, when there is no such node.
  template <class T>
  T* GetChildView(std::string_view path);

  // Per-frame actions, in list order, while the view's object is active.
  void AddUpdate(eng::Action<> action);
  void RemoveUpdate(const eng::Action<>& action);
  size_t updateCount() const;

  eng::RoutineHandle StartCoroutine(eng::Routine routine);
  void StopCoroutine(const eng::RoutineHandle& routine);
  void StopAllCoroutines();

  // The host component, added on first access.
  UpdateAdapter* updateAdapter();

 protected:
  // Once per load, after the binding: find widgets, wire buttons.
  virtual void OnInit() = 0;
  // After the view became shown and its bundle is set. Register handlers here.
  virtual void OnShow() {}
  // After the view became hidden. Remove handlers here.
  virtual void OnHide() {}
  // A show asked while the view is already shown. The base ignores it; a view that must
  // not lose what the bundle carries (granted rewards) takes it here.
  virtual void OnShowAgain(BundlePtr) {}

  // Delayed actions, one pending run per action; refused while the view is hidden.
  void Post(eng::Action<> action) { m_DelayRoutines.Post(updateAdapter(), 0, std::move(action)); }
  void PostDelay(eng::Action<> action, float time) { m_DelayRoutines.Post(updateAdapter(), time, std::move(action)); }
  void ClearDelay(const eng::Action<>& action) { m_DelayRoutines.Clear(action); }
  void ClearAllDelay() { m_DelayRoutines.ClearAll(); }
  bool HasDelay(const eng::Action<>& action) const { return m_DelayRoutines.IsPending(action); }

  // Widget lookups below the view's root: an optional plain node, a required component,
  // a required child view bound to its node.
  eng::RectTransform* BindNode(std::string_view path) const;
  template <class T>
  T* Bind(std::string_view path) const;
  template <class T>
  std::unique_ptr<T> BindChild(std::string_view path) const;

 private:
  friend class UIManager;
  void CallShow() { OnShow(); }
  void CallHide() { OnHide(); }
  void CallShowAgain(BundlePtr b) { OnShowAgain(std::move(b)); }
  void UpdateStep();
  eng::Transform* FindRequired(std::string_view path) const;
  void EnsureUpdateList();

  eng::Handle<eng::RectTransform> m_RectTransform;
  eng::Handle<eng::GameObject> m_SceneObject;
  std::unique_ptr<std::vector<eng::Action<>>> m_UpdateActions;
  eng::Handle<UpdateAdapter> m_UpdateAdapter;
  bool m_inUpdate = false;
  bool m_removedDuringUpdate = false;
  DelayedActions m_DelayRoutines;
  std::unordered_map<std::type_index, std::unique_ptr<UIChildView>> m_ChildViewDict;
};

template <class T>
T* UIView::GetChildView(std::string_view path) {
  static_assert(std::is_base_of_v<UIChildView, T>);
  auto it = m_ChildViewDict.find(typeid(T));
  if (it != m_ChildViewDict.end()) return static_cast<T*>(it->second.get());
  if (!transform()) return nullptr;
  auto* node = dynamic_cast<eng::RectTransform*>(transform()->Find(path));
  if (!node) return nullptr;
  auto made = std::make_unique<T>();
  T* raw = made.get();
  m_ChildViewDict.emplace(typeid(T), std::move(made));
  raw->Init(node);
  return raw;
}

template <class T>
T* UIView::Bind(std::string_view path) const {
  eng::Transform* node = FindRequired(path);
  T* c = node->gameObject().GetComponent<T>();
  if (!c) throw ViewBindError(std::string(path) + " has no " + std::string(T::kTypeName));
  return c;
}

template <class T>
std::unique_ptr<T> UIView::BindChild(std::string_view path) const {
  auto* node = dynamic_cast<eng::RectTransform*>(FindRequired(path));
  if (!node) throw ViewBindError(std::string(path) + " is not a UI node");
  return std::make_unique<T>(node);
}

}  // namespace Game::Framework
