/*
 * Paints one quality row of a pet's book page: OnBind caches the nodes, and SetData fills them for
 * the quality equal to the row's index. Picture, level cap and energy are filled whether or not
 * the pet is owned; after that the owned pet decides the mask.
 */
#include "screens/pet/PetBookDetailItem.h"

#include <string>

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "screens/pet/PetNodes.h"

namespace Game {

namespace {
// The energy maximum of a quality: that of its last step, as the pet reaches it.
int QualityEnergy(int quality) {
  int energy = 0;
  // The loop runs to the end so that the last matching row wins; a quality without rows gives 0.
  for (const auto* row : Framework::ConfigDataManager::Instance().tables->PetQualityLevelConfig().DataList())
    if (row->Quality() == quality) energy = row->Energy();
  return energy;
}
}  // namespace

void PetBookDetailItem::OnBind() {
  eng::Transform* root = transform();
  m_Mask = PetNodes::Node(root, "Mask");
  m_TextQuality = PetNodes::Handle<eng::Text>(root, "TextQuality");
  m_TextLevel = PetNodes::Handle<eng::Text>(root, "Level");
  m_TextEnergy = PetNodes::Handle<eng::Text>(root, "Energy");
  m_TextMaskProgress = PetNodes::Handle<eng::Text>(root, "Mask/TextProgress");
  m_CtrlQuality = PetNodes::Handle<Framework::UIController>(root, "CtrlQuality");
  m_Image.Bind(PetNodes::Find<eng::Image>(root, "Image"));
  m_IconClass.Bind(PetNodes::Find<eng::Image>(root, "IconClass"));
}

void PetBookDetailItem::SetData(const cfg::PetConfigItem& data) {
  int q = index();
  PetData* pets = PetData::instance();
  if (auto* c = m_CtrlQuality.get()) c->SetIndex(q);
  if (auto* t = m_TextQuality.get()) t->SetText(PetData::GetPetQualityName(q));
  if (auto* t = m_TextLevel.get()) t->SetText(std::to_string(pets->GetMaxLevel(q)));
  if (auto* t = m_TextEnergy.get()) t->SetText(std::to_string(QualityEnergy(q)));
  m_Image.Load(data.BigIcon());
  m_IconClass.Load(PetData::GetPetClassIcon(data.Type()));
  const PetInfo* pet = pets->GetPet(data.Id());
  // A missing pet, or one for which IsEge holds, masks every row at 0.0%.
  if (!pet || pet->IsEge()) {
    PetNodes::Show(m_Mask, true);
    if (auto* t = m_TextMaskProgress.get()) t->SetText(eng::Format("{0:0.0}%", 0.0f));
    return;
  }
  // With a pet of quality 2, rows 0 and 1 are unmasked here, while rows 2 to 5 go on to share one
  // percentage.
  if (q < pet->quality) {
    PetNodes::Show(m_Mask, false);
    return;
  }
  // Measured against the overall maximum, not this row's cap. At level 30 of 120 the ratio is
  // 0.25, shown as 25.0% under the mask; at 120 it is 1 and the mask goes.
  float ratio = static_cast<float>(pet->level) / static_cast<float>(pets->GetMaxLevel());
  if (auto* t = m_TextMaskProgress.get()) t->SetText(eng::Format("{0:0.0}%", ratio * 100));
  PetNodes::Show(m_Mask, ratio < 1);
}

}  // namespace Game
