#pragma once
// How far the player has come (the newest open level) and one record per level, always
// 280 after construction, record i for level i + 1.
#include <string>
#include <vector>

#include "data/player/LevelInfo.h"
#include "framework/core/Singleton.h"
#include "framework/storage/StorageData.h"

namespace Game {

class LevelData : public Framework::Singleton<LevelData> {
 public:
  static constexpr const char* KeyLevelInfo = "KeyLevelInfo";
  static constexpr const char* KeyCurrentLevel = "KeyCurrentLevel";

  LevelData();

  std::vector<LevelInfo> levelData;
  Framework::StorageData<int> currentLevel{KeyCurrentLevel, 1};

  // Throws std::out_of_range outside 1..280.
  LevelInfo& GetLevelInfo(int level);
  void Save() const;
};

}  // namespace Game
