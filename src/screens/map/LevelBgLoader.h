#pragma once
// The current chapter's three map backgrounds (first, repeated middle, last piece), loaded
// as one batch and kept until the chapter changes. A chapter counts as loaded only once
// its whole batch has arrived: a caller during the load waits for the same batch, and a
// batch with a missing piece is not kept, so the next call tries again.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Routine.h"
#include "engine/templates/TemplateDocument.h"
#include "framework/core/Singleton.h"

namespace Game {

class LevelBgLoader : public Framework::Singleton<LevelBgLoader> {
 public:
  using Template = std::shared_ptr<eng::TemplateDocument>;
  Template bgStart, bgMid, bgEnd;

  bool isDone() const { return m_IsDone; }
  int currentMapId() const { return m_CurrentMapId; }
  float progress() const { return m_HandleBgs ? m_HandleBgs->progress() : 0; }

  eng::Routine LoadBgs();
  static std::vector<std::string> Addresses(int mapId);

 private:
  void Finish(int mapId, const std::shared_ptr<eng::AssetBatchRequest<eng::TemplateDocument>>& batch);

  bool m_IsDone = false;
  int m_CurrentMapId = 0;
  int m_LoadingMapId = 0;  // the chapter of the batch in flight, 0 when none
  std::shared_ptr<eng::AssetBatchRequest<eng::TemplateDocument>> m_HandleBgs;
};

}  // namespace Game
