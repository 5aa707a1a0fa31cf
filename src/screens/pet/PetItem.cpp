/*
 * Turns a pet record into what one list cell shows. OnBind looks the widgets up once by child
 * path, and each SetData call then ends in one of three states: neither face, the egg face, or the
 * pet face painted by PaintPet. Texts and the controller sit behind handles that are tested at
 * each use, so a cell without one of them still paints the rest.
 */
#include "screens/pet/PetItem.h"

#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "framework/i18n/I18n.h"
#include "screens/pet/PetNodes.h"
#include "screens/pet/PetRows.h"

namespace Game {

using Framework::I18n;

void PetItem::OnBind() {
  eng::Transform* root = transform();
  m_Btn = PetNodes::Handle<eng::Button>(root, "");
  m_Normal = PetNodes::Node(root, "Normal");
  m_Ege = PetNodes::Node(root, "Ege");
  m_Upgrade = PetNodes::Node(root, "Normal/Upgrade");
  m_AwakeMax = PetNodes::Node(root, "Normal/AwakeMax");
  m_TextLevel = PetNodes::Handle<eng::Text>(root, "Normal/Level");
  m_TextEnergy = PetNodes::Handle<eng::Text>(root, "Normal/Energy");
  m_TextProgress = PetNodes::Handle<eng::Text>(root, "Normal/TextProgress");
  m_TextState = PetNodes::Handle<eng::Text>(root, "Normal/TextState");
  m_CtrlQuality = PetNodes::Handle<Framework::UIController>(root, "CtrlQuality");
  m_Image.Bind(PetNodes::Find<eng::Image>(root, "Normal/Image"));
  m_Quality.Bind(PetNodes::Find<eng::Image>(root, "Normal/Quality"));
  m_IconClass.Bind(PetNodes::Find<eng::Image>(root, "Normal/IconClass"));
  m_EgeImage.Bind(PetNodes::Find<eng::Image>(root, "Ege/Image"));
}

// The id is stored before any early return, so a cell given null holds 0 and no longer the pet it
// showed before.
void PetItem::SetData(const PetInfo* item, bool choose) {
  m_PetId = item ? item->id : 0;
  if (!item) {
    PetNodes::Show(m_Normal, false);
    PetNodes::Show(m_Ege, false);
    return;
  }
  if (item->IsEge()) {
    PetNodes::Show(m_Normal, false);
    PetNodes::Show(m_Ege, true);
    if (const cfg::ItemConfigItem* row = PetRows::Item(item->baseId)) m_EgeImage.Load(row->Icon());
    if (auto* c = m_CtrlQuality.get()) c->SetIndex(0);
    return;
  }
  PaintPet(*item, choose);
}

void PetItem::PaintPet(const PetInfo& pet, bool choose) {
  PetNodes::Show(m_Ege, false);
  // Complete also proves that the species row exists, which is why it can be dereferenced below
  // without a test. A pet lacking a table row gets a blank cell.
  if (!PetRows::Complete(pet)) {
    PetNodes::Show(m_Normal, false);
    return;
  }
  PetData* data = PetData::instance();
  const cfg::PetConfigItem& row = *PetRows::Pet(pet.baseId);
  PetNodes::Show(m_Normal, true);
  if (auto* t = m_TextEnergy.get()) t->SetText(std::to_string(pet.energy));
  if (auto* t = m_TextLevel.get()) t->SetText(std::to_string(pet.level));
  // Progress is a fraction here: 0.256 is shown as "25.6%".
  if (auto* t = m_TextProgress.get()) t->SetText(eng::Format("{0:0.0}%", data->GetProgress(pet) * 100));
  m_Quality.Load(PetData::GetQualityIcon(pet.quality));
  m_Image.Load(row.BigIcon());
  m_IconClass.Load(PetData::GetPetClassIcon(row.Type()));
  bool upgradable = data->IsPetUpgradable(pet);
  bool advanced = data->IsPetAdvanced(pet);
  PetNodes::Show(m_Upgrade, upgradable || advanced);
  PetNodes::Show(m_AwakeMax, data->IsLevelMax(pet));
  if (auto* c = m_CtrlQuality.get()) c->SetIndex(pet.quality);

  // The label answers a different question in each mode. While choosing, it marks pets in the
  // line-up or below full energy, and the line-up wins when both hold; otherwise it marks pets
  // that can advance or level up, and advancing wins. The text is set even when neither case
  // holds, so stateShown alone decides whether it is seen.
  bool stateShown = false;
  std::string state;
  if (choose) {
    bool inFight = data->IsInFight(pet);
    stateShown = inFight || pet.energy < data->GetMaxEnergy(pet);
    state = I18n::GetValue(inFight ? "出战中" : "恢复中");
  } else {
    stateShown = upgradable || advanced;
    state = I18n::GetValue(advanced ? "可进阶" : "可升级");
  }
  if (auto* t = m_TextState.get()) {
    t->SetText(state);
    t->gameObject().SetActive(stateShown);
  }
  // Progress is visible exactly when the state label is not.
  if (auto* t = m_TextProgress.get()) t->gameObject().SetActive(!stateShown);
}

}  // namespace Game
