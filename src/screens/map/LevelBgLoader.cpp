/*
 * Loads the current chapter's background templates as one batch that concurrent callers share.
 * LoadBgs starts or joins the batch and waits on it, and the first caller to resume hands it to
 * Finish, which publishes all three pieces or none.
 */
#include "screens/map/LevelBgLoader.h"

#include "data/player/MapData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/ui/ViewTemplates.h"

namespace Game {

std::vector<std::string> LevelBgLoader::Addresses(int mapId) {
  std::string id = std::to_string(mapId);
  // The order is start, end, middle; Finish and LevelScrollMap::LoadMaps pick the pieces by these
  // positions.
  return {"Prefab/LevelMap/" + id + "_s", "Prefab/LevelMap/" + id + "_e", "Prefab/LevelMap/" + id + "_m"};
}

eng::Routine LevelBgLoader::LoadBgs() {
  MapInfo* map = MapData::instance()->GetCurMapInfo();
  if (!map) {
    eng::Log::Warning("no current chapter: the level map has no backgrounds");
    co_return;
  }
  int mapId = map->id;
  if (mapId == m_CurrentMapId) co_return;
  if (mapId != m_LoadingMapId) {
    m_IsDone = false;
    m_LoadingMapId = mapId;
    m_HandleBgs = Framework::ViewTemplates::LoadBatch(Addresses(mapId));
  }
  // Every caller waits on the batch of its chapter; the first to see it arrive takes it.
  auto batch = m_HandleBgs;
  co_await *batch;
  // During the wait another caller may have finished this batch, or a chapter change may have
  // begun a new one; in both cases this caller leaves the results alone.
  if (m_LoadingMapId == mapId && m_HandleBgs == batch) Finish(mapId, batch);
}

void LevelBgLoader::Finish(int mapId, const std::shared_ptr<eng::AssetBatchRequest<eng::TemplateDocument>>& batch) {
  m_LoadingMapId = 0;
  m_IsDone = true;
  auto results = batch->results();
  std::vector<std::string> missing;
  const auto& addresses = batch->addresses();
  for (size_t i = 0; i < addresses.size(); ++i)
    if (i >= results.size() || !results[i]) missing.push_back(addresses[i]);
  if (!missing.empty()) {
    std::string names;
    for (auto& a : missing) names += (names.empty() ? "" : ", ") + a;
    eng::Log::WarningF("map backgrounds of chapter {0} incomplete, missing {1}", mapId, names);
    bgStart = bgEnd = bgMid = nullptr;
    return;
  }
  bgStart = results[0];
  bgEnd = results[1];
  bgMid = results[2];
  m_CurrentMapId = mapId;
}

}  // namespace Game
