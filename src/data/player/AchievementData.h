#pragma once
// One record per achievement chain (in the order the chains first appear in the table) and
// the count of rewards taken. The list is stored by save(); the count on every change.
#include <vector>

#include "data/config/AchievementType.h"
#include "data/player/AchievementInfo.h"
#include "framework/core/Singleton.h"
#include "framework/storage/StorageData.h"

namespace Game {

class AchievementData : public Framework::Singleton<AchievementData> {
 public:
  static constexpr const char* KEY_ACHIEVEMENT = "KEY_ACHIEVEMENT";

  // Needs the configuration tables when nothing is stored yet.
  AchievementData();

  // Rewards taken from every chain but AchievementCount's own.
  Framework::StorageData<int> achievementCount{"achievementCount", 0};

  void save() const;
  AchievementInfo* getAchievement(int id);
  AchievementInfo* getAchievementByType(Enum::AchievementType type);
  std::vector<AchievementInfo>& getAchievements() { return _achievements; }

 private:
  std::vector<AchievementInfo> _achievements;
};

}  // namespace Game
