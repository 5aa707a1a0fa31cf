#pragma once
// The base of a sub-screen inside a view, bound to one child node; its routines run on an
// UpdateAdapter on that node's own object.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "framework/adapter/UpdateAdapter.h"

namespace Game::Framework {

class UIChildView {
 public:
  UIChildView() = default;
  // Binds to the node and runs OnInit (for child views bound by a view's Bind helpers).
  explicit UIChildView(eng::RectTransform* node) { Bind(node); }
  virtual ~UIChildView() = default;
  UIChildView(const UIChildView&) = delete;
  UIChildView& operator=(const UIChildView&) = delete;

  void Init(eng::RectTransform* node) {
    Bind(node);
    OnInit();
  }

  eng::RectTransform* rectTransform() const { return m_RectTransform.get(); }
  eng::Transform* transform() const { return m_RectTransform.get(); }
  eng::GameObject* sceneObject() const { return m_SceneObject.get(); }

  // Brings the node to the front of its siblings and activates it.
  void Show();
  void Hide();

  eng::RoutineHandle StartCoroutine(eng::Routine routine);
  void StopCoroutine(const eng::RoutineHandle& routine);
  UpdateAdapter* coroutineBehaviour();

 protected:
  // After the binding. A subclass made through the binding constructor calls its own
  // initialisation from its constructor, since a base constructor cannot reach it.
  virtual void OnInit() {}

 private:
  void Bind(eng::RectTransform* node);

  eng::Handle<eng::RectTransform> m_RectTransform;
  eng::Handle<eng::GameObject> m_SceneObject;
  eng::Handle<UpdateAdapter> m_CoroutineBehaviour;
};

}  // namespace Game::Framework
