#pragma once
// Makes the bubble objects of one kind and hands out that kind's pooled scene objects.
#include <memory>
#include <string>
#include <type_traits>

#include "board/Bubble.h"
#include "board/BubblePool.h"

namespace Game {

class ReboundBubble;

class BubbleGenerator {
 public:
  virtual ~BubbleGenerator() = default;
  // A new bubble object of this kind, not yet placed; called for every cell and shot.
  virtual BubblePtr GetBubble() = 0;
  // The template under "Prefab/Bubble/" whose clones this kind's pool hands out.
  virtual std::string GetEntityTemplateName() const = 0;

  void InitEntity(eng::GameObject* entity) {
    m_entity = entity;
    m_bubblePool = std::make_unique<BubblePool>(entity);
  }
  // A scene object from the pool, under the template's parent, at the board scale.
  eng::GameObject* GenerateBubbleEntity() {
    if (!m_bubblePool) return nullptr;
    eng::GameObject* node = m_bubblePool->GetBubble();
    if (!node) return nullptr;
    if (m_entity && node->transform().parent() != m_entity->transform().parent())
      node->transform().SetParent(m_entity->transform().parent(), false);
    node->transform().SetLocalScale({Bubble::NORMAL_SCALE, Bubble::NORMAL_SCALE, Bubble::NORMAL_SCALE});
    return node;
  }
  void ReleaseBubbleEntity(eng::GameObject* entity) {
    if (m_bubblePool) m_bubblePool->ReleaseBubble(entity);
  }
  void Destroy() {
    if (m_bubblePool) m_bubblePool->Destroy();
  }
  BubblePool* pool() const { return m_bubblePool.get(); }

  int m_bubbleType = 0;

 protected:
  eng::Handle<eng::GameObject> m_entity;
  std::unique_ptr<BubblePool> m_bubblePool;
};

template <class T>
class BubbleGeneratorOf final : public BubbleGenerator {
 public:
  std::shared_ptr<T> Get() { return std::make_shared<T>(); }
  BubblePtr GetBubble() override { return Get(); }
  // The mirror kinds share one template.
  std::string GetEntityTemplateName() const override {
    if constexpr (std::is_base_of_v<ReboundBubble, T>) return "ReboundBubble";
    else return T::kClassName;
  }
};

}  // namespace Game
