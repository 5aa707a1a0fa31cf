/*
 * Keeps each playing effect in a list until its completion callback returns it to the pool that
 * OnInit creates.
 */
#include "screens/hall/LevelEffectHandler.h"

#include <algorithm>

namespace Game {

void LevelEffectHandler::OnInit() {
  eng::Transform* source = transform() ? transform()->Find("EffectLevel") : nullptr;
  m_Pool = std::make_unique<Framework::TfObjectPool<LevelEffectItem>>(source);
}

void LevelEffectHandler::Show(int quality, eng::Vector3 position) {
  LevelEffectItem* item = m_Pool->Get();
  if (!item || !item->transform()) return;
  m_ShowEffects.push_back(item);
  item->transform()->SetPosition(position);
  item->transform()->SetAsLastSibling();
  item->SetIndex(quality);
  item->OnComplete = eng::Action<>([this, item] {
    // Taken off the list before the release, so the list never holds an item the pool can hand out
    // again.
    std::erase(m_ShowEffects, item);
    m_Pool->Release(item);
  }, "OnLevelEffectEnd");
}

}  // namespace Game
