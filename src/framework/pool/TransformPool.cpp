/*
 * Recycles clones of one source node: Get takes a released clone from the inner Pool, which calls
 * Clone when it has none, and Release switches the clone off and puts it back.
 */
#include "framework/pool/TransformPool.h"

#include "engine/core/GameObject.h"

namespace Game::Framework {

// The lambda holds this pool's address, so the pool must stay where it was built.
TransformPool::TransformPool(eng::Transform* source, eng::Transform* root)
    : m_Source(source),
      m_Root(root ? root : (source ? source->parent() : nullptr)),
      m_Pool([this] { return Clone(); }) {
  if (source) source->gameObject().SetActive(false);
}

eng::Transform* TransformPool::Clone() {
  eng::Transform* source = m_Source.get();
  // With the source node destroyed nothing can be cloned, so Get returns null once the released
  // clones run out.
  if (!source) return nullptr;
  eng::GameObject* copy = eng::GameObject::Instantiate(source->gameObject(), m_Root.get(), false);
  copy->transform().SetLocalScale(source->localScale());
  return &copy->transform();
}

eng::Transform* TransformPool::Get() {
  eng::Transform* t = m_Pool.Get();
  if (t) t->gameObject().SetActive(true);
  return t;
}

void TransformPool::Release(eng::Transform* target) {
  if (!target || m_Pool.Contains(target)) {
    if (target) eng::Log::Warning("TransformPool: the object is already released");
    return;
  }
  target->gameObject().SetActive(false);
  m_Pool.Release(target);
}

void TransformPool::Dispose() {
  // Each Get pops one entry and the count is above zero, so the loop ends without making new
  // clones.
  while (m_Pool.GetCount() > 0) {
    eng::Transform* t = Get();
    if (t) eng::Destroy(&t->gameObject());
  }
  if (eng::Transform* source = m_Source.get()) eng::Destroy(&source->gameObject());
  m_Pool.Dispose();
}

}  // namespace Game::Framework
