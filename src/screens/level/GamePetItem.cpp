/*
 * Paints one pet slot from a PetInfo, with level and quality taken from the pet itself and the
 * picture from its config row.
 */
#include "screens/level/GamePetItem.h"

#include <string>

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/PetData.h"
#include "data/player/PetInfo.h"
#include "screens/level/LevelIcons.h"

namespace Game {

void GamePetItem::OnInit() {
  eng::Transform* normal = transform()->Find("Normal");
  m_ObjNormal = eng::Handle<eng::GameObject>(normal ? &normal->gameObject() : nullptr);
  m_TextLevel = eng::Handle<eng::Text>(LevelIcons::FindIn<eng::Text>(transform(), "Normal/Level"));
  m_ImageIcon = eng::Handle<eng::Image>(LevelIcons::FindIn<eng::Image>(transform(), "Normal/Image"));
  m_ImageQuality = eng::Handle<eng::Image>(LevelIcons::FindIn<eng::Image>(transform(), "Normal/Quality"));
}

void GamePetItem::SetData(const PetInfo* petInfo) {
  // Only the pointer is kept, so the PetInfo must outlive its use here.
  m_PetInfo = petInfo;
  if (eng::GameObject* normal = m_ObjNormal.get()) normal->SetActive(petInfo != nullptr);
  // An empty slot hides the Normal node, so the previous pet's level and images can stay in place
  // unseen.
  if (!petInfo) return;
  if (eng::Text* level = m_TextLevel.get()) level->SetText(std::to_string(petInfo->level));
  LevelIcons::Load(m_ImageQuality.get(), PetData::GetQualityIcon(petInfo->quality));
  const auto* row = Framework::ConfigDataManager::Instance().tables->PetConfig().GetOrDefault(petInfo->baseId);
  // Without a config row the picture keeps its earlier sprite, although level and quality are
  // already the new pet's.
  if (row) LevelIcons::Load(m_ImageIcon.get(), row->SmallIcon());
}

}  // namespace Game
