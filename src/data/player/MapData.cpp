/*
 * Builds the chapter list from saved records plus the map table and finds the chapter a level
 * belongs to. The constructor restores stored chapters first, appends the table rows that are
 * left, then points currentMapId at the chapter of the newest level. Lookups scan m_MapInfos and
 * hand out pointers into it, so those hold only until the vector is resized.
 */
#include "data/player/MapData.h"

#include <algorithm>
#include <unordered_set>

#include "data/config/ConfigDataManager.h"
#include "data/player/LevelData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game {

int MapData::CurrentLevel() { return LevelData::instance()->currentLevel.value(); }

MapData::MapData() {
  const auto& rows = Framework::ConfigDataManager::Instance().tables->MapConfig();
  auto stored = StoredList::Read<std::vector<MapInfo>>(KEY_MAP);
  int nextStart = 1;
  std::unordered_set<int> have;
  if (stored) {
    for (const MapInfo& info : *stored) {
      if (!rows.GetOrDefault(info.id) || have.count(info.id)) {
        StoredList::KeepStale(KEY_MAP);
        eng::Log::Warning(eng::Format("stored chapter {0} is not in the map table; skipped", info.id));
        continue;
      }
      have.insert(info.id);
      m_MapInfos.push_back(info);
      nextStart = std::max(nextStart, info.endLevel + 1);
    }
  }
  for (const auto* row : rows.DataList()) {
    if (have.count(row->Id())) continue;
    MapInfo info;
    info.id = row->Id();
    info.unlock = row->UnlockItemCount() == 0;
    // A new row continues the numbering: after a highest stored endLevel of 40, a row with Level
    // 20 covers 41 to 60.
    info.startLevel = nextStart;
    info.endLevel = nextStart + row->Level() - 1;
    nextStart += row->Level();
    m_MapInfos.push_back(info);
  }
  ResetToCurrentLevelMapInfo();
}

MapInfo* MapData::GetMapInfo(int id) {
  for (MapInfo& info : m_MapInfos)
    if (info.id == id) return &info;
  return nullptr;
}

int MapData::GetLevelMapId(int level) const {
  for (const MapInfo& info : m_MapInfos)
    if (level >= info.startLevel && level <= info.endLevel) return info.id;
  return 0;
}

void MapData::ResetToCurrentLevelMapInfo() {
  if (int id = GetCurrentLevelMapId(); id != 0) currentMapId = id;
}

// Goes by the newest level alone and does not consult the unlock field.
bool MapData::IsCurMapUnlock() {
  const MapInfo* info = GetCurMapInfo();
  return info && CurrentLevel() >= info->startLevel;
}

bool MapData::IsMapUnlock(const MapInfo& mapInfo) const { return CurrentLevel() >= mapInfo.startLevel; }

void MapData::Save() const { StoredList::Write(KEY_MAP, m_MapInfos); }

}  // namespace Game
