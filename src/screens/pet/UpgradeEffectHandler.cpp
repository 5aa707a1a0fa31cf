/*
 * Plays a pooled effect that rises past a marker and then fades out. Each Show takes its own item,
 * so several can overlap, and an item goes back to the pool when its sequence completes.
 */
#include "screens/pet/UpgradeEffectHandler.h"

#include <algorithm>

#include "engine/motion/Sequence.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"

namespace Game {

void UpgradeEffectHandler::OnInit() {
  eng::Transform* root = transform();
  m_TransPosition = eng::Handle<eng::Transform>(root ? root->Find("Position") : nullptr);
  m_Pool = std::make_unique<Framework::TfObjectPool<UpgradeEffectItem>>(root ? root->Find("Effect") : nullptr);
}

void UpgradeEffectHandler::Show() {
  UpgradeEffectItem* item = m_Pool->Get();
  if (!item || !item->transform()) return;
  m_ShowEffects.push_back(item);
  eng::Transform& node = *item->transform();
  eng::Vector3 at = m_TransPosition ? m_TransPosition->localPosition() : eng::Vector3{};
  // Starts kRise below the marker and ends kRise above it: with a marker at y 100 and a rise of
  // 40, it travels from 60 to 140.
  node.SetLocalPosition({at.x, at.y - kRise, 0});
  node.SetAsLastSibling();
  eng::CanvasGroup* group = item->canvasGroup();
  // A reused item finished its last run at alpha 0 and would stay invisible without this.
  if (group) group->alpha = 1;
  eng::SequencePtr seq = eng::Tweens::Sequence();
  seq->Insert(0, eng::DOLocalMove(node, {0, at.y + kRise, 0}, kStepSeconds));
  // The fade starts just as the move ends. Without a canvas group an equal pause takes its place,
  // so the sequence lasts two steps either way.
  if (group)
    seq->Insert(kStepSeconds, eng::Tweens::To<float>(
                                  eng::Handle<eng::Object>(group), [group] { return group->alpha; },
                                  [group](const float& a) { group->alpha = a; }, 0.0f, kStepSeconds));
  else seq->AppendInterval(kStepSeconds);
  seq->OnComplete(eng::Action<>(
      [this, item] {
        // Leaves the list before the pool can hand the item out again, so m_ShowEffects holds only
        // effects still playing.
        std::erase(m_ShowEffects, item);
        m_Pool->Release(item);
      },
      "OnUpgradeEffectEnd"));
}

}  // namespace Game
