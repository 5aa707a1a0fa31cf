#pragma once
// One cell of the pet list: a pet's face (picture, quality, type, level, energy, progress
// or state) or an egg's face. It keeps the instance id of what it shows, never the record,
// so a tap after the pet is gone finds nothing.
#include "data/player/PetInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class PetItem : public Framework::UIListElement {
 public:
  // Null shows neither face (an id that no longer names a pet).
  void SetData(const PetInfo* item, bool choose);
  int petId() const { return m_PetId; }
  eng::Button* btn() const { return m_Btn.get(); }

  eng::Transform* normal() const { return m_Normal.get(); }
  eng::Transform* ege() const { return m_Ege.get(); }
  eng::Text* textState() const { return m_TextState.get(); }
  eng::Text* textProgress() const { return m_TextProgress.get(); }
  eng::Text* textLevel() const { return m_TextLevel.get(); }
  eng::Text* textEnergy() const { return m_TextEnergy.get(); }
  eng::Transform* upgrade() const { return m_Upgrade.get(); }
  eng::Transform* awakeMax() const { return m_AwakeMax.get(); }

 protected:
  void OnBind() override;

 private:
  void PaintPet(const PetInfo& pet, bool choose);

  int m_PetId = 0;
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Transform> m_Normal, m_Ege, m_Upgrade, m_AwakeMax;
  eng::Handle<eng::Text> m_TextLevel, m_TextEnergy, m_TextProgress, m_TextState;
  eng::Handle<Framework::UIController> m_CtrlQuality;
  Framework::SpriteSlot m_Image, m_Quality, m_IconClass, m_EgeImage;
};

}  // namespace Game
