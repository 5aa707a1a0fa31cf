#pragma once
// The tutorial's two tables (UI guides by id, in-level guides by level), built into the
// program, and the done flags "guide{id}". Shows a due UI guide through "GuideView"; the
// overlay calls the bundle's callback when the guide ends. A guide asked for while another
// is on screen waits until the overlay is free, and is shown only if still due then.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/Vector2Int.h"
#include "data/config/GuideId.h"
#include "data/system/GuideInfo.h"
#include "data/system/GuideLevelInfo.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class GuideSystem : public Framework::MonoSingleton<GuideSystem> {
 public:
  using GuideId = Enum::GuideId;

  static const std::vector<GuideLevelInfo> guideLevelInfoArr;
  static const std::vector<GuideInfo> guideInfoArr;

  // None when there is no such guide.
  const GuideInfo* GetGuideInfo(int id);
  const GuideInfo* GetGuideInfo(GuideId id) { return GetGuideInfo(static_cast<int>(id)); }
  const GuideLevelInfo* GetGuideLevelInfo(int level);
  // (row, column) of each highlighted cell, in table order; empty without a guide.
  std::vector<Vector2Int> GetGuideBubblePoints(int level);

  // True for an id without a UI guide.
  bool IsGuided(int id);
  bool IsGuided(GuideId id) { return IsGuided(static_cast<int>(id)); }
  bool HasGuide(int id);
  bool HasGuide(GuideId id) { return HasGuide(static_cast<int>(id)); }
  void SetGuided(int id);
  void SetGuided(GuideId id) { SetGuided(static_cast<int>(id)); }

  // Shows the guide when due; onComplete (may be empty) runs when it has ended, or at once.
  void ShowGuide(int id, eng::Action<> onComplete);
  void ShowGuide(GuideId id, eng::Action<> onComplete) { ShowGuide(static_cast<int>(id), std::move(onComplete)); }
  // For a caller's routine: finishes when the guide has ended, or at once when not due.
  eng::Routine ShowGuide(int id);
  eng::Routine ShowGuide(GuideId id) { return ShowGuide(static_cast<int>(id)); }

  static std::string DoneKey(int id);
  static constexpr const char* kGuideView = "GuideView";

 private:
  bool IsDue(const GuideInfo* info);
  bool IsDue(int id) { return IsDue(GetGuideInfo(id)); }
  static void Present(int id, eng::Action<> onEnd);
  eng::Routine ShowWhenFree(int id, eng::Action<> onComplete);

  std::unordered_map<int, const GuideLevelInfo*> m_GuideLevelDict;
  std::unordered_map<int, const GuideInfo*> m_GuideDict;
};

}  // namespace Game
