#pragma once
// The pool of one bubble kind's scene objects, cloned from a hidden source node.
#include <unordered_map>

#include "board/ObjectPool.h"
#include "engine/core/GameObject.h"

namespace Game {

class BubblePool {
 public:
  explicit BubblePool(eng::GameObject* source, int initCount = 0);
  ~BubblePool();
  BubblePool(const BubblePool&) = delete;
  BubblePool& operator=(const BubblePool&) = delete;

  eng::GameObject* GetBubble();
  void ReleaseBubble(eng::GameObject* node);
  // Destroys the source, every handed-out node and every pooled one.
  void Destroy();
  int countActive() const { return m_pool.countActive(); }
  int countInactive() const { return m_pool.countInactive(); }
  eng::GameObject* source() const { return m_source.get(); }

 private:
  eng::GameObject* OnGet();
  eng::Handle<eng::GameObject> m_source;
  ObjectPool<eng::GameObject*> m_pool;
  std::unordered_map<const eng::GameObject*, eng::Handle<eng::GameObject>> m_DictActiveObject;
};

}  // namespace Game
