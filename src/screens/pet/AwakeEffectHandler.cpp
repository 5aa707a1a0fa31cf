/*
 * Show takes an effect from the pool, places and tints it, and keeps it in m_ShowEffects until its
 * clip ends.
 */
#include "screens/pet/AwakeEffectHandler.h"

#include <algorithm>

namespace Game {

void AwakeEffectHandler::OnInit() {
  eng::Transform* source = transform() ? transform()->Find("EffectAwake") : nullptr;
  m_Pool = std::make_unique<Framework::TfObjectPool<AwakeEffectItem>>(source);
}

void AwakeEffectHandler::Show(int quality, eng::Vector3 position) {
  AwakeEffectItem* item = m_Pool->Get();
  if (!item || !item->transform()) return;
  m_ShowEffects.push_back(item);
  item->transform()->SetPosition(position);
  item->transform()->SetAsLastSibling();
  item->SetIndex(quality);
  // Assigned rather than added, so a reused effect carries one callback and not one per Show.
  item->OnComplete = eng::Action<>([this, item] {
    std::erase(m_ShowEffects, item);
    m_Pool->Release(item);
  }, "OnAwakeEffectEnd");
}

}  // namespace Game
