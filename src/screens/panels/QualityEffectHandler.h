#pragma once
// Plays one-shot animated effects at given places, tinted by a quality: each effect is a
// pooled clone of one child of the handler's node and goes back to the pool when its clip
// raises "end".
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/pool/TfObject.h"
#include "framework/pool/TfObjectPool.h"

namespace Game {

template <class Item>
class QualityEffectHandler : public Framework::TfObject {
 public:
  explicit QualityEffectHandler(std::string sourceName) : m_SourceName(std::move(sourceName)) {}

  void Show(int quality, eng::Vector3 position) {
    Item* item = m_Pool->Get();
    if (!item || !item->transform()) return;
    m_ShowEffects.push_back(item);
    item->transform()->SetPosition(position);
    item->transform()->SetAsLastSibling();
    item->SetIndex(quality);
    item->OnComplete = eng::Action<>(
        [this, item] {
          std::erase(m_ShowEffects, item);
          m_Pool->Release(item);
        },
        "OnEffectEnd");
  }
  const std::vector<Item*>& showEffects() const { return m_ShowEffects; }

 protected:
  void OnInit() override {
    eng::Transform* source = transform() ? transform()->Find(m_SourceName) : nullptr;
    m_Pool = std::make_unique<Framework::TfObjectPool<Item>>(source);
  }

 private:
  std::string m_SourceName;
  std::unique_ptr<Framework::TfObjectPool<Item>> m_Pool;
  std::vector<Item*> m_ShowEffects;
};

}  // namespace Game
