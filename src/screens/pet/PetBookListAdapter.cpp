/*
 * Feeds the pet book's list and handles its taps. Binding creates an entry and connects its
 * button, updating fills it from m_Data, and a tap opens the detail page or shows a toast.
 */
#include "screens/pet/PetBookListAdapter.h"

#include "data/player/PetData.h"
#include "data/system/ToastSystem.h"
#include "framework/event/Bundle.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"

namespace Game {

void PetBookListAdapter::OnElementUpdate(int index, PetBookItem& item) {
  if (index >= 0 && index < GetElementCount()) item.SetData(*m_Data[static_cast<size_t>(index)]);
}

std::unique_ptr<PetBookItem> PetBookListAdapter::OnElementBind(eng::RectTransform* node) {
  auto item = std::make_unique<PetBookItem>();
  item->Init(node);
  PetBookItem* raw = item.get();
  // Captures the raw pointer because ownership leaves with the return. The row is read at the tap,
  // so a refilled entry opens its current pet.
  if (eng::Button* b = raw->btn()) b->onClick.AddListener([this, raw] { OnItemClick(*raw); });
  return item;
}

void PetBookListAdapter::OnItemClick(PetBookItem& item) {
  const cfg::PetConfigItem* row = item.row();
  if (!row) return;
  const PetInfo* pet = PetData::instance()->GetPet(row->Id());
  if (!pet || pet->IsEge()) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue("暂未获得"));
    return;
  }
  auto bundle = std::make_shared<Framework::Bundle>();
  // Stored as const cfg::PetConfigItem*, the type PetBookDetailView casts to.
  bundle->objectValue = row;
  Framework::UIManager::instance()->Show("PetBookDetailView", bundle);
}

}  // namespace Game
