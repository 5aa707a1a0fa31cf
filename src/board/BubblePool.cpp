/*
 * Lends out clones of a hidden source node and takes them back for reuse. GetBubble shows a node,
 * resets its scale to the source's and records a handle to it; ReleaseBubble hides it and drops
 * the record. Destroy thus reaches lent nodes through the map and idle ones through the pool's
 * stack, and GetBubble returns null afterwards.
 */
#include "board/BubblePool.h"

namespace Game {

BubblePool::BubblePool(eng::GameObject* source, int initCount)
    : m_source(source), m_pool([this] { return OnGet(); }, nullptr) {
  if (source) source->SetActive(false);
  std::vector<eng::GameObject*> made;
  // All are taken before any is released; releasing in this loop would let the next Get reuse the
  // same node.
  for (int i = 0; i < initCount; ++i) made.push_back(m_pool.Get());
  for (auto* n : made) {
    n->SetActive(false);
    m_pool.Release(n);
  }
}

BubblePool::~BubblePool() = default;

eng::GameObject* BubblePool::OnGet() {
  eng::GameObject* src = m_source.get();
  eng::GameObject* clone = eng::GameObject::Instantiate(*src, src->transform().parent());
  clone->SetActive(true);
  clone->transform().SetLocalScale(src->transform().localScale());
  return clone;
}

eng::GameObject* BubblePool::GetBubble() {
  if (!m_source) return nullptr;
  eng::GameObject* node = m_pool.Get();
  node->SetActive(true);
  node->transform().SetLocalScale(m_source->transform().localScale());
  m_DictActiveObject[node] = node;
  return node;
}

void BubblePool::ReleaseBubble(eng::GameObject* node) {
  if (!node) return;
  node->SetActive(false);
  m_DictActiveObject.erase(node);
  m_pool.Release(node);
}

void BubblePool::Destroy() {
  if (m_source) eng::Destroy(m_source.get());
  for (auto& [key, handle] : m_DictActiveObject)
    if (handle) eng::Destroy(handle.get());
  for (auto* n : m_pool.GetStack()) eng::Destroy(n);
  m_pool.Clean();
  m_DictActiveObject.clear();
  m_source = nullptr;
}

}  // namespace Game
