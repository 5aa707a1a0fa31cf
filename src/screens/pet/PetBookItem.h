#pragma once
// One species of the pet book: the not-owned mark, or the owned pet's picture, level,
// progress towards the highest level and, once there, its energy maximum.
#include "data/config/PetConfigItem.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class PetBookItem : public Framework::UIListElement {
 public:
  void SetData(const cfg::PetConfigItem& item);
  const cfg::PetConfigItem* row() const { return m_Row; }
  eng::Button* btn() const { return m_Btn.get(); }
  eng::Transform* normal() const { return m_Normal.get(); }
  eng::Transform* mask() const { return m_Mask.get(); }
  eng::Transform* unknown() const { return m_ObjUnknown.get(); }
  eng::Text* textEnergy() const { return m_TextEnergy.get(); }

 protected:
  void OnBind() override;

 private:
  const cfg::PetConfigItem* m_Row = nullptr;
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Transform> m_Normal, m_Mask, m_ObjUnknown, m_IconEnergy;
  eng::Handle<eng::Text> m_TextLevel, m_TextProgress, m_TextEnergy;
  eng::Handle<Framework::UIController> m_CtrlQuality;
  Framework::SpriteSlot m_Image, m_IconClass;
};

}  // namespace Game
