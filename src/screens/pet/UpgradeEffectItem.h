#pragma once
// One pooled "+1" rise of the upgrade effect; it fades through its group alpha.
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/pool/PoolObject.h"

namespace Game {

class UpgradeEffectItem : public Framework::PoolObject {
 public:
  eng::CanvasGroup* canvasGroup() const { return m_CanvasGroup.get(); }

 protected:
  void OnInit() override {
    m_CanvasGroup =
        eng::Handle<eng::CanvasGroup>(gameObject() ? gameObject()->GetComponent<eng::CanvasGroup>() : nullptr);
  }

 private:
  eng::Handle<eng::CanvasGroup> m_CanvasGroup;
};

}  // namespace Game
