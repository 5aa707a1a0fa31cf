#pragma once
// One quality row of a species' book page: the species at that quality with its level cap,
// masked by the owned pet's progress until the pet has passed that quality.
#include "data/config/PetConfigItem.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class PetBookDetailItem : public Framework::UIListElement {
 public:
  void SetData(const cfg::PetConfigItem& data);
  eng::Transform* mask() const { return m_Mask.get(); }
  eng::Text* textLevel() const { return m_TextLevel.get(); }
  eng::Text* textEnergy() const { return m_TextEnergy.get(); }

 protected:
  void OnBind() override;

 private:
  eng::Handle<eng::Transform> m_Mask;
  eng::Handle<eng::Text> m_TextQuality, m_TextLevel, m_TextEnergy, m_TextMaskProgress;
  eng::Handle<Framework::UIController> m_CtrlQuality;
  Framework::SpriteSlot m_Image, m_IconClass;
};

}  // namespace Game
