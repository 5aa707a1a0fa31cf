#pragma once
// A pooled animated effect whose clip's "end" event calls OnComplete (at every end: the
// owner sets it once and it is never cleared), tinted by an index into its colour list.
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/adapter/AnimationEventAdapter.h"
#include "framework/pool/PoolObject.h"
#include "framework/ui/UIGraphicSwitchColor.h"

namespace Game {

class UIAnimationEffectItem : public Framework::PoolObject {
 public:
  eng::Action<> OnComplete;

  // Colour index, for instance a pet quality.
  void SetIndex(int index);

 protected:
  void OnInit() override;

 private:
  void OnEnd() {
    if (OnComplete) OnComplete();
  }

  eng::Handle<Framework::AnimationEventAdapter> m_Adapter;
  eng::Handle<Framework::UIGraphicSwitchColor> m_Color;
};

}  // namespace Game
