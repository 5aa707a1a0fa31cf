/*
 * Paints one entry of the pet book from its config row and the owned pet. SetData first settles
 * whether the pet counts as owned, which chooses between the unknown mark and the normal content.
 * For an owned pet, reaching the maximum level then switches the progress colour, the energy
 * display and the mask together.
 */
#include "screens/pet/PetBookItem.h"

#include <string>

#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "screens/pet/PetNodes.h"
#include "screens/pet/PetRows.h"

namespace Game {

void PetBookItem::OnBind() {
  eng::Transform* root = transform();
  m_Btn = PetNodes::Handle<eng::Button>(root, "");
  m_Normal = PetNodes::Node(root, "Normal");
  m_Mask = PetNodes::Node(root, "Mask");
  m_ObjUnknown = PetNodes::Node(root, "Mask/Image");
  m_IconEnergy = PetNodes::Node(root, "Normal/IconEnergy");
  m_TextLevel = PetNodes::Handle<eng::Text>(root, "Normal/Level");
  m_TextProgress = PetNodes::Handle<eng::Text>(root, "Normal/TextProgress");
  m_TextEnergy = PetNodes::Handle<eng::Text>(root, "Normal/Energy");
  m_CtrlQuality = PetNodes::Handle<Framework::UIController>(root, "Normal/CtrlQuality");
  m_Image.Bind(PetNodes::Find<eng::Image>(root, "Normal/Image"));
  m_IconClass.Bind(PetNodes::Find<eng::Image>(root, "Normal/IconClass"));
}

void PetBookItem::SetData(const cfg::PetConfigItem& item) {
  // Kept as a pointer, so the config row must outlive this entry. It is set before the ownership
  // test because the list's tap handler needs it for entries not owned as well.
  m_Row = &item;
  PetData* data = PetData::instance();
  const PetInfo* pet = data->GetPet(item.Id());
  bool owned = pet && !pet->IsEge() && PetRows::Quality(pet->qualityLevel);
  PetNodes::Show(m_Normal, owned);
  PetNodes::Show(m_ObjUnknown, !owned);
  // The normal fields keep their old contents here, which is harmless to the display because their
  // parent node is hidden.
  if (!owned) {
    PetNodes::Show(m_Mask, true);
    return;
  }
  int maxLevel = data->GetMaxLevel();
  m_Image.Load(item.BigIcon());
  m_IconClass.Load(PetData::GetPetClassIcon(item.Type()));
  bool top = pet->level >= maxLevel;
  if (auto* t = m_TextProgress.get()) {
    // The casts keep the fraction: level 45 of 60 shows 75.0%, where integer division would give
    // 0.
    t->SetText(eng::Format("{0:0.0}%", static_cast<float>(pet->level) / static_cast<float>(maxLevel) * 100));
    // Both colours are set explicitly, so an entry reused for another pet doesn't stay gold.
    t->SetColor(top ? eng::Color{1, 0.85f, 0.2f, 1} : eng::Color{1, 1, 1, 1});
  }
  if (auto* t = m_TextLevel.get()) t->SetText(std::to_string(pet->level));
  if (auto* c = m_CtrlQuality.get()) c->SetIndex(pet->quality);
  if (auto* t = m_TextEnergy.get()) {
    t->SetText(std::to_string(data->GetMaxEnergy(*pet)));
    t->gameObject().SetActive(top);
  }
  PetNodes::Show(m_IconEnergy, top);
  // An owned pet below the maximum keeps the mask, but without the unknown mark inside it.
  PetNodes::Show(m_Mask, !top);
}

}  // namespace Game
