/*
 * Connects the effect at init: the clip's "end" event reaches OnEnd through the adapter, and
 * SetIndex hands the colour on. If either component is absent, its half of the work is skipped.
 */
#include "screens/panels/UIAnimationEffectItem.h"

#include "engine/core/GameObject.h"

namespace Game {

void UIAnimationEffectItem::OnInit() {
  eng::GameObject* root = gameObject();
  if (!root) return;
  m_Adapter = eng::Handle<Framework::AnimationEventAdapter>(root->GetComponent<Framework::AnimationEventAdapter>());
  m_Color = eng::Handle<Framework::UIGraphicSwitchColor>(root->GetComponent<Framework::UIGraphicSwitchColor>());
  if (auto* adapter = m_Adapter.get()) adapter->Add("end", ENG_METHOD(this, OnEnd));
}

void UIAnimationEffectItem::SetIndex(int index) {
  if (auto* color = m_Color.get()) color->SetIndex(index);
}

}  // namespace Game
