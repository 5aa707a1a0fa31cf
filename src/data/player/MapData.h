#pragma once
// The chapters of the level map and the one the map shows. Once stored, chapter ranges are
// read back and no longer follow the map table, except that a chapter added to the table
// later starts after the last stored one.
#include <vector>

#include "data/player/MapInfo.h"
#include "framework/core/Singleton.h"

namespace Game {

class MapData : public Framework::Singleton<MapData> {
 public:
  static constexpr const char* KEY_MAP = "KEY_MAP";

  // Needs the configuration tables.
  MapData();

  std::vector<MapInfo> m_MapInfos;
  int currentMapId = 0;  // memory only

  std::vector<MapInfo>& GetAllMapInfos() { return m_MapInfos; }
  MapInfo* GetMapInfo(int id);
  MapInfo* GetCurMapInfo() { return GetMapInfo(currentMapId); }
  // 0 when no chapter holds the level.
  int GetLevelMapId(int level) const;
  // 0 when no chapter holds the newest level.
  int GetCurrentLevelMapId() const { return GetLevelMapId(CurrentLevel()); }
  MapInfo* GetCurLevelMapInfo() { return GetMapInfo(GetCurrentLevelMapId()); }
  // Unchanged when no chapter holds the newest level.
  void ResetToCurrentLevelMapInfo();
  bool IsCurMapUnlock();
  bool IsMapUnlock(const MapInfo& mapInfo) const;
  MapInfo* GetPreMapInfo(int id) { return GetMapInfo(id - 1); }
  MapInfo* GetNextMapInfo(int id) { return GetMapInfo(id + 1); }
  void Save() const;

 private:
  static int CurrentLevel();
};

}  // namespace Game
