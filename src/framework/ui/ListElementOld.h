#pragma once
// A cell of the older grid list, bound to one cloned node.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Game::Framework {

class ListElementOld {
 public:
  virtual ~ListElementOld() = default;

  void Init(eng::RectTransform* node) {
    m_RectTransform = eng::Handle<eng::RectTransform>(node);
    onBind();
  }
  void show() {
    if (eng::RectTransform* n = m_RectTransform.get()) n->gameObject().SetActive(true);
  }
  void hide() {
    if (eng::RectTransform* n = m_RectTransform.get()) n->gameObject().SetActive(false);
  }

  eng::Transform* transform() const { return m_RectTransform.get(); }
  eng::RectTransform* rectTransform() const { return m_RectTransform.get(); }
  int index() const { return _index; }
  void SetIndex(int i) { _index = i; }

 protected:
  // After the binding: find the cell's widgets.
  virtual void onBind() = 0;

 private:
  eng::Handle<eng::RectTransform> m_RectTransform;
  int _index = 0;
};

}  // namespace Game::Framework
