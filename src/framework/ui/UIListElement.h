#pragma once
// One reusable cell of a recycling list, bound to one cloned node; the list view refills it
// through its adapter whenever the cell takes a new data index.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Game::Framework {

class UIListElement {
 public:
  virtual ~UIListElement() = default;

  void Init(eng::RectTransform* node) {
    m_RectTransform = eng::Handle<eng::RectTransform>(node);
    m_SceneObject = eng::Handle<eng::GameObject>(node ? &node->gameObject() : nullptr);
    OnBind();
  }
  void Show() {
    if (sceneObject()) sceneObject()->SetActive(true);
  }
  void Hide() {
    if (sceneObject()) sceneObject()->SetActive(false);
  }

  eng::Transform* transform() const { return m_RectTransform.get(); }
  eng::RectTransform* rectTransform() const { return m_RectTransform.get(); }
  eng::GameObject* sceneObject() const { return m_SceneObject.get(); }
  int index() const { return _index; }
  void SetIndex(int i) { _index = i; }

 protected:
  // After the binding: find the cell's widgets.
  virtual void OnBind() = 0;
  // The component T of the node at path below the cell; empty when either is missing.
  template <class T>
  eng::Handle<T> Child(std::string_view path) const {
    eng::Transform* t = transform() ? transform()->Find(path) : nullptr;
    return eng::Handle<T>(t ? t->gameObject().template GetComponent<T>() : nullptr);
  }

 private:
  eng::Handle<eng::RectTransform> m_RectTransform;
  eng::Handle<eng::GameObject> m_SceneObject;
  int _index = 0;
};

}  // namespace Game::Framework
