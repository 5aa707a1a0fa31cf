#pragma once
// A pool of clones of one source node that the template author placed in a view: the
// source is hidden, clones are made under the root (the source's parent by default) with
// the source's local scale, and released clones are hidden and reused.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/pool/Pool.h"

namespace Game::Framework {

class TransformPool {
 public:
  TransformPool(eng::Transform* source, eng::Transform* root = nullptr);
  TransformPool(const TransformPool&) = delete;
  TransformPool& operator=(const TransformPool&) = delete;

  // A released clone or a new one, active.
  eng::Transform* Get();
  // Hides the clone and keeps it; null and a clone already released are ignored.
  void Release(eng::Transform* target);
  int GetCount() const { return m_Pool.GetCount(); }
  // Destroys the released clones and the source; clones still handed out are left to
  // their users. The pool must not be used afterwards.
  void Dispose();

 private:
  eng::Transform* Clone();

  eng::Handle<eng::Transform> m_Source;
  eng::Handle<eng::Transform> m_Root;
  Pool<eng::Transform*> m_Pool;
};

}  // namespace Game::Framework
