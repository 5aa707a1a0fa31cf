/*
 * Keeps the player's achievement progress, restored from storage or seeded from the configuration
 * table on first use. Lookups return pointers into the live list, so edits made through them reach
 * storage only when save runs.
 */
#include "data/player/AchievementData.h"

#include "data/config/ConfigDataManager.h"

namespace Game {

AchievementData::AchievementData() {
  if (auto stored = StoredList::Read<std::vector<AchievementInfo>>(KEY_ACHIEVEMENT)) _achievements = std::move(*stored);
  // A stored but empty list counts as no data and is seeded again. In that case the configuration
  // tables must already be loaded.
  if (!_achievements.empty()) return;
  // A chain starts wherever the type changes from the row before.
  int previousType = 0;
  // Without this flag, a first row of type 0 would equal the starting previousType and be skipped.
  bool first = true;
  for (const auto* row : Framework::ConfigDataManager::Instance().tables->AchievementConfig().DataList()) {
    // Rows with types 1, 1, 2 add the first and third row only, each with zero progress.
    if (first || row->Type() != previousType)
      _achievements.push_back({row->Id(), row->Type(), Enum::AchievementState::UnDone, 0});
    previousType = row->Type();
    first = false;
  }
}

void AchievementData::save() const { StoredList::Write(KEY_ACHIEVEMENT, _achievements); }

// Returns null if no entry has the id. The pointer is good only until the list grows or is
// replaced.
AchievementInfo* AchievementData::getAchievement(int id) {
  for (auto& a : _achievements)
    if (a.id == id) return &a;
  return nullptr;
}

// If a type has several entries, the first one in the list is returned.
AchievementInfo* AchievementData::getAchievementByType(Enum::AchievementType type) {
  for (auto& a : _achievements)
    if (a.type == static_cast<int>(type)) return &a;
  return nullptr;
}

}  // namespace Game
