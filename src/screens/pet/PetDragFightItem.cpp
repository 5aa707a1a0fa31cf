/*
 * Paints one line-up card in two independent parts. OnInit collects the card's nodes once,
 * SetClass then paints the type label from the slot number, and SetData picks the empty or the
 * filled face and fills in the pet's values. Each text handle is tested before use, so a card
 * without one of these texts still paints the rest.
 */
#include "screens/pet/PetDragFightItem.h"

#include <string>

#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "framework/i18n/I18n.h"
#include "screens/pet/PetNodes.h"
#include "screens/pet/PetRows.h"

namespace Game {

void PetDragFightItem::OnInit() {
  eng::Transform* root = transform();
  m_Btn = PetNodes::Handle<eng::Button>(root, "");
  m_Empty = PetNodes::Node(root, "Empty");
  m_Normal = PetNodes::Node(root, "Normal");
  m_TextClass = PetNodes::Handle<eng::Text>(root, "TextClass");
  m_TextLevel = PetNodes::Handle<eng::Text>(root, "Normal/Pet/Level");
  m_TextEnergy = PetNodes::Handle<eng::Text>(root, "Normal/Pet/Energy");
  m_TextEnergyLong = PetNodes::Handle<eng::Text>(root, "Normal/TextEnergy");
  m_TextSkill = PetNodes::Handle<eng::Text>(root, "Normal/Skill/Text");
  m_ImageClass.Bind(PetNodes::Find<eng::Image>(root, "ImageClass"));
  m_Image.Bind(PetNodes::Find<eng::Image>(root, "Normal/Pet/Image"));
  m_Quality.Bind(PetNodes::Find<eng::Image>(root, "Normal/Pet/Quality"));
  m_SkillImage.Bind(PetNodes::Find<eng::Image>(root, "Normal/Skill/Image"));
  // root is tested here because this line calls Find on it directly instead of going through
  // PetNodes.
  m_EnergyProgress.Init(root ? root->Find("Normal/EnergyProgress") : nullptr);
}

// Slots count from 0 and pet classes from 1, so slot 0 shows class 1. The name is translated at
// the moment of the call, so a language change needs another call.
void PetDragFightItem::SetClass(int i) {
  m_ImageClass.Load(PetData::GetPetClassIcon(i + 1));
  if (auto* t = m_TextClass.get()) t->SetText(Framework::I18n::GetValue(PetData::GetPetViewClassName(i + 1)));
}

void PetDragFightItem::SetData(int i, const PetInfo* petInfo) {
  index = i;
  // A null pet, one that fails PetRows::Complete and one whose baseId has no config row all end as
  // a null row, and so as the empty face with id 0.
  const cfg::PetConfigItem* row = petInfo && PetRows::Complete(*petInfo) ? PetRows::Pet(petInfo->baseId) : nullptr;
  m_PetId = row ? petInfo->id : 0;
  PetNodes::Show(m_Empty, !row);
  PetNodes::Show(m_Normal, row != nullptr);
  if (!row) return;
  PetData* data = PetData::instance();
  int max = data->GetMaxEnergy(*petInfo);
  if (auto* t = m_TextLevel.get()) t->SetText(std::to_string(petInfo->level));
  if (auto* t = m_TextEnergyLong.get())
    t->SetText(eng::Format("{0} {1}/{2}", Framework::I18n::GetValue("当前剩余能量:"), petInfo->energy, max));
  if (auto* t = m_TextEnergy.get()) t->SetText(std::to_string(petInfo->energy));
  m_EnergyProgress.SetMax(max);
  m_EnergyProgress.SetValue(petInfo->energy);
  m_Quality.Load(PetData::GetQualityIcon(petInfo->quality));
  m_Image.Load(row->SmallIcon());
  if (auto* t = m_TextSkill.get()) t->SetText(eng::Format("x{0}", data->GetSkillSpeed(*petInfo)));
  if (const cfg::ItemConfigItem* item = PetRows::Item(data->GetSkillItemId(row->Type())))
    m_SkillImage.Load(item->Icon());
}

}  // namespace Game
