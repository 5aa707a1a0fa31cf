#pragma once
// One card of the line-up view: its slot's type label and, when the slot holds a pet, the
// pet's picture, quality, level, energy and skill.
#include "data/player/PetInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/pool/TfObject.h"
#include "framework/ui/SpriteSlot.h"
#include "screens/hall/DotProgressBar.h"

namespace Game {

class PetDragFightItem : public Framework::TfObject {
 public:
  int index = 0;

  void SetClass(int index);
  // Null shows the empty face.
  void SetData(int i, const PetInfo* petInfo);

  eng::Button* btn() const { return m_Btn.get(); }
  int petId() const { return m_PetId; }
  eng::Transform* empty() const { return m_Empty.get(); }
  eng::Transform* normal() const { return m_Normal.get(); }
  eng::Text* textEnergy() const { return m_TextEnergyLong.get(); }

 protected:
  void OnInit() override;

 private:
  int m_PetId = 0;
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Transform> m_Empty, m_Normal;
  eng::Handle<eng::Text> m_TextClass, m_TextLevel, m_TextEnergy, m_TextEnergyLong, m_TextSkill;
  DotProgressBar m_EnergyProgress;
  Framework::SpriteSlot m_ImageClass, m_Image, m_Quality, m_SkillImage;
};

}  // namespace Game
