/*
 * Feeds the pet list and handles taps on its cells. SetData stores ids, OnElementUpdate turns an
 * id back into a record for painting, and a tap goes either to a detail or hatching screen or, in
 * choosing mode, to OnPetChoose, which writes the line-up.
 */
#include "screens/pet/PetListAdapter.h"

#include "data/player/PetData.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Log.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "screens/pet/PetBundle.h"
#include "screens/pet/PetRows.h"

namespace Game {

void PetListAdapter::SetData(const std::vector<PetInfo*>& list) {
  m_Data.clear();
  for (const PetInfo* p : list) m_Data.push_back(p->id);
}

void PetListAdapter::OnElementUpdate(int index, PetItem& item) {
  if (index < 0 || index >= GetElementCount()) return;
  item.SetData(PetData::instance()->GetPetById(m_Data[static_cast<size_t>(index)]), m_EnableChoose);
}

std::unique_ptr<PetItem> PetListAdapter::OnElementBind(eng::RectTransform* node) {
  auto item = std::make_unique<PetItem>();
  item->Init(node);
  PetItem* raw = item.get();
  // The listener keeps a bare pointer to the cell. Returning the unique_ptr moves ownership but
  // not the object, so the pointer holds as long as the caller keeps the cell.
  if (eng::Button* b = raw->btn()) b->onClick.AddListener([this, raw] { OnItemClick(*raw); });
  return item;
}

void PetListAdapter::OnItemClick(PetItem& item) {
  PetInfo* pet = PetData::instance()->GetPetById(item.petId());
  if (!pet) return;
  if (m_EnableChoose) {
    OnPetChoose(item);
    return;
  }
  Framework::UIManager::instance()->Show(pet->IsEge() ? "PetBornView" : "PetDetailView", PetBundle::Of(*pet));
}

void PetListAdapter::OnPetChoose(PetItem& item) {
  PetData* data = PetData::instance();
  PetInfo* pet = data->GetPetById(item.petId());
  if (!pet || pet->IsEge()) return;
  const cfg::PetConfigItem* row = PetRows::TypedPet(pet->baseId);
  const cfg::PetQualityLevelConfigItem* quality = PetRows::Quality(pet->qualityLevel);
  if (!row || !quality) return;
  // Types count from 1 and slots from 0, so type 3 fills slot 2. TypedPet has already refused
  // types below 1, which keeps the unsigned cast from wrapping.
  size_t slot = static_cast<size_t>(row->Type() - 1);
  std::vector<int>& fight = data->GetPetFightList();
  if (slot >= fight.size()) {
    eng::Log::Error("the line-up has no slot for this pet type");
    return;
  }
  // A pet already in its slot causes no save and no callback.
  if (fight[slot] == pet->id) return;
  if (pet->energy < quality->Energy()) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue("60013"));
    return;
  }
  // This replaces whichever pet held the slot. All refusals come earlier, so a failed choice
  // leaves the line-up untouched, and listeners run after the save.
  fight[slot] = pet->id;
  data->Save();
  if (OnFightItemChange) OnFightItemChange(static_cast<int>(slot));
}

}  // namespace Game
