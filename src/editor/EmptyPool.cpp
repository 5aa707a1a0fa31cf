/*
 * Hands out markers last released first and clones the template only when no usable one is left.
 */
#include "editor/EmptyPool.h"

namespace Game {

eng::Transform* EmptyPool::Get() {
  eng::GameObject* source = m_source.get();
  if (!source) return nullptr;
  eng::Transform* marker = nullptr;
  // A pooled handle may read null because its marker was destroyed meanwhile; such entries are
  // dropped until a live one turns up.
  while (!m_pool.empty() && !marker) {
    marker = m_pool.back().get();
    m_pool.pop_back();
  }
  if (!marker) marker = &eng::GameObject::Instantiate(*source, source->transform().parent())->transform();
  marker->SetParent(source->transform().parent(), false);
  marker->SetLocalScale(source->transform().localScale());
  marker->gameObject().SetActive(true);
  return marker;
}

void EmptyPool::Release(eng::Transform* target) {
  if (!target) return;
  target->gameObject().SetActive(false);
  m_pool.emplace_back(target);
}

}  // namespace Game
