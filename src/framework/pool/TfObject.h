#pragma once
// A plain wrapper of a scene transform: the base of small classes that only need a node
// (chains, score labels, list items). Init binds it and runs OnInit.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Game::Framework {

class TfObject {
 public:
  virtual ~TfObject() = default;

  void Init(eng::Transform* transform) {
    m_Transform = transform;
    m_GameObject = transform ? &transform->gameObject() : nullptr;
    OnInit();
  }
  // Null once the node is destroyed.
  eng::Transform* transform() const { return m_Transform.get(); }
  eng::GameObject* gameObject() const { return m_GameObject.get(); }

 protected:
  // Once, from Init, with the node bound: find the children it needs.
  virtual void OnInit() = 0;

 private:
  eng::Handle<eng::Transform> m_Transform;
  eng::Handle<eng::GameObject> m_GameObject;
};

}  // namespace Game::Framework
