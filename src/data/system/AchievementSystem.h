#pragma once
// Measures the achievement chains from the player's counters, marks a stage done when its
// target is reached, pays a done stage once when the player takes it and moves the chain on.
// The Achievement red dot is on while some stage is done and not taken.
#include "data/config/AchievementConfigItem.h"
#include "data/player/AchievementInfo.h"
#include "data/system/ISystem.h"
#include "engine/core/Math.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class AchievementSystem : public Framework::MonoSingleton<AchievementSystem>, public ISystem {
 public:
  void OnLoad() override;
  void OnUnload() override;

  void UpdateAll();
  // Measures the record's kind; a kind outside 1..12 does nothing.
  void UpdateAchievement(AchievementInfo* info);
  // Each measures one kind; null means the record of that kind. Every call saves.
  void UpdatePetBorn(AchievementInfo* info);
  void UpdatePetLevel(AchievementInfo* info);
  void UpdatePetQuality(AchievementInfo* info);
  void UpdateLevel(AchievementInfo* info);
  void UpdateSkill(AchievementInfo* info);
  void UpdateGradeGift(AchievementInfo* info);
  void UpdatePerfectGift(AchievementInfo* info);
  void UpdateShare(AchievementInfo* info);
  void UpdateOnline(AchievementInfo* info);
  void UpdatePetCount(AchievementInfo* info);
  void UpdateAchievementCount(AchievementInfo* info);
  void UpdateBuyCount(AchievementInfo* info);

  // Pays a Done stage (anything else is refused with a warning and pays nothing), then
  // moves the chain to its next stage and measures it at once. False when refused.
  bool DoneAchievement(AchievementInfo& info, eng::Vector3 position);
  // The next row of the same kind, or null at the end of the chain.
  const cfg::AchievementConfigItem* GetNextAchievementConfig(const AchievementInfo& info) const;
  bool HasUnReceiveAchievement() const;
  // Stages completed: a Done or taken stage counts its Level, one not yet done Level - 1.
  int GetCompleteCount() const;
  int GetAllCount() const;

 private:
  template <class Measure>
  void Update(AchievementInfo* info, int type, Measure measure);
};

}  // namespace Game
