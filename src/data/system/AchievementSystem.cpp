/*
 * Measures achievement progress, marks records done, pays their rewards and moves them on to the
 * next step of their series. Each UpdateX method hands a measure to the shared Update, which
 * compares it with the table row and moves the record from UnDone to Done. DoneAchievement takes
 * it from Done to Receive, and back to UnDone under a new id when the series goes on. The records
 * belong to AchievementData, the counters mostly to UserData, and the red dot is told when a
 * record becomes done or is claimed.
 */
#include "data/system/AchievementSystem.h"

#include <stdexcept>

#include "data/config/AchievementType.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/RedDotType.h"
#include "data/player/AchievementData.h"
#include "data/player/LevelData.h"
#include "data/player/OnlineData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/system/RedDotSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game {

namespace {
using Enum::AchievementState;
using Enum::AchievementType;

const cfg::AchievementConfig& Table() { return Framework::ConfigDataManager::Instance().tables->AchievementConfig(); }

// Counts the pets that pass the predicate, leaving out those for which IsEge is true.
template <class Pred>
int CountHatched(Pred pred) {
  int n = 0;
  for (const PetInfo* pet : PetData::instance()->GetPetList())
    if (!pet->IsEge() && pred(*pet)) ++n;
  return n;
}
}  // namespace

// The check looks the instance up when it runs and captures nothing; OnUnload removes it under the
// same red dot type.
void AchievementSystem::OnLoad() {
  RedDotSystem::instance()->AddCheckFunction(cfg::RedDotType::Achievement,
                                             [] { return AchievementSystem::instance()->HasUnReceiveAchievement(); });
}

void AchievementSystem::OnUnload() { RedDotSystem::instance()->RemoveCheckFunction(cfg::RedDotType::Achievement); }

void AchievementSystem::UpdateAll() {
  // By index: a measure never adds or removes records, but it may save.
  auto& list = AchievementData::instance()->getAchievements();
  for (size_t i = 0; i < list.size(); ++i) UpdateAchievement(&list[i]);
}

// Picks the measure by the record's type. Null and a type without a case are ignored here, whereas
// the single UpdateX methods take null to mean "find the record by type".
void AchievementSystem::UpdateAchievement(AchievementInfo* info) {
  if (!info) return;
  switch (static_cast<AchievementType>(info->type)) {
    case AchievementType::PetBorn: UpdatePetBorn(info); break;
    case AchievementType::PetLevel: UpdatePetLevel(info); break;
    case AchievementType::PetQuality: UpdatePetQuality(info); break;
    case AchievementType::Level: UpdateLevel(info); break;
    case AchievementType::Skill: UpdateSkill(info); break;
    case AchievementType::GradeGift: UpdateGradeGift(info); break;
    case AchievementType::PerfectGift: UpdatePerfectGift(info); break;
    case AchievementType::Share: UpdateShare(info); break;
    case AchievementType::Online: UpdateOnline(info); break;
    case AchievementType::PetCount: UpdatePetCount(info); break;
    case AchievementType::AchievementCount: UpdateAchievementCount(info); break;
    case AchievementType::BuyCount: UpdateBuyCount(info); break;
  }
}

// Shared step of the UpdateX methods. With a null info the record is looked up by type, and none
// may be found. Only UnDone records are measured, so the value stays frozen from Done until the
// record moves on.
template <class Measure>
void AchievementSystem::Update(AchievementInfo* info, int type, Measure measure) {
  AchievementData* data = AchievementData::instance();
  if (!info) info = data->getAchievementByType(static_cast<AchievementType>(type));
  if (info && info->state == AchievementState::UnDone) {
    const auto& row = Table().Get(info->id);
    info->value = measure(row);
    // Reaching the target is enough: with a target of 10, a measure of 9 stays UnDone and 10
    // becomes Done.
    if (info->value >= row.Value()) {
      info->state = AchievementState::Done;
      RedDotSystem::instance()->TriggerChange(cfg::RedDotType::Achievement, true);
    }
  }
  data->save();
}

void AchievementSystem::UpdatePetBorn(AchievementInfo* info) {
  Update(info, 1, [](const auto&) { return UserData::instance()->petBornCount.value(); });
}
void AchievementSystem::UpdatePetLevel(AchievementInfo* info) {
  // The row's Param is the lowest pet level that counts, and its Value is how many such pets are
  // needed.
  Update(info, 2,
         [](const auto& row) { return CountHatched([&](const PetInfo& p) { return p.level >= row.Param(); }); });
}
void AchievementSystem::UpdatePetQuality(AchievementInfo* info) {
  Update(info, 3,
         [](const auto& row) { return CountHatched([&](const PetInfo& p) { return p.quality >= row.Param(); }); });
}
// Yields the highest passed level, taking those before the current one as passed: at level 12 it
// is 11 until 12 is passed, then 12.
void AchievementSystem::UpdateLevel(AchievementInfo* info) {
  Update(info, 4, [](const auto&) {
    LevelData* levels = LevelData::instance();
    int current = levels->currentLevel.value();
    return levels->GetLevelInfo(current).isPass ? current : current - 1;
  });
}
void AchievementSystem::UpdateSkill(AchievementInfo* info) {
  Update(info, 5, [](const auto&) { return UserData::instance()->skillUseCount.value(); });
}
void AchievementSystem::UpdateGradeGift(AchievementInfo* info) {
  Update(info, 6, [](const auto&) { return UserData::instance()->gradeGiftUseCount.value(); });
}
void AchievementSystem::UpdatePerfectGift(AchievementInfo* info) {
  Update(info, 7, [](const auto&) { return UserData::instance()->perfectGiftUseCount.value(); });
}
void AchievementSystem::UpdateShare(AchievementInfo* info) {
  Update(info, 8, [](const auto&) { return UserData::instance()->shareCount.value(); });
}
void AchievementSystem::UpdateOnline(AchievementInfo* info) {
  Update(info, 9, [](const auto&) { return OnlineData::instance()->GetHoursAllOnline(); });
}
void AchievementSystem::UpdatePetCount(AchievementInfo* info) {
  Update(info, 10, [](const auto&) { return CountHatched([](const PetInfo&) { return true; }); });
}
// Measures the claims counted in DoneAchievement, not the records that are merely done.
void AchievementSystem::UpdateAchievementCount(AchievementInfo* info) {
  Update(info, 11, [](const auto&) { return AchievementData::instance()->achievementCount.value(); });
}
void AchievementSystem::UpdateBuyCount(AchievementInfo* info) {
  Update(info, 12, [](const auto&) { return UserData::instance()->buyCount.value(); });
}

// Pays a done record once and advances it. The record is changed in place, so after a true result
// info may already describe the next step.
bool AchievementSystem::DoneAchievement(AchievementInfo& info, eng::Vector3 position) {
  if (info.state != AchievementState::Done) {
    eng::Log::Warning(
        eng::Format("achievement {0} is not done (state {1}); nothing paid", info.id, static_cast<int>(info.state)));
    return false;
  }
  const auto& row = Table().Get(info.id);
  // Checked before anything changes, so a faulty row throws with the record still Done and nothing
  // paid.
  if (row.RewardCount().size() < row.RewardItem().size())
    throw std::out_of_range(eng::Format("achievement {0} has fewer reward counts than items", info.id));
  AchievementData* data = AchievementData::instance();
  // Set before paying, so a further call for this record during the payment is refused by the
  // state check above.
  info.state = AchievementState::Receive;
  for (size_t i = 0; i < row.RewardItem().size(); ++i)
    UserData::instance()->addRes(row.RewardItem()[i], row.RewardCount()[i], true, position);
  data->save();
  // Claims of the counting achievement itself are left out, otherwise claiming it would push its
  // own progress. The others raise the counter, and the null argument makes the update find the
  // counting record by type.
  if (info.type != static_cast<int>(AchievementType::AchievementCount)) {
    data->achievementCount = data->achievementCount.value() + 1;
    UpdateAchievementCount(nullptr);
  }
  // State and id must both change before the update, which skips records that are not UnDone and
  // finds the target by id. The counters run on across steps, so with targets of 10 and 20 and a
  // counter at 25 the next step is done at once. Without a next row the record stays at Receive.
  if (const auto* next = GetNextAchievementConfig(info)) {
    info.state = AchievementState::UnDone;
    info.id = next->Id();
    UpdateAchievement(&info);
  }
  // Recomputed over the whole list, because other records, or this one's next step, may still wait
  // to be claimed.
  RedDotSystem::instance()->TriggerChange(cfg::RedDotType::Achievement, HasUnReceiveAchievement());
  return true;
}

// Steps of a series need consecutive ids: if row 7 is followed by a row 8 of another type, or by
// no row 8, the series ends at 7.
const cfg::AchievementConfigItem* AchievementSystem::GetNextAchievementConfig(const AchievementInfo& info) const {
  const auto* next = Table().GetOrDefault(info.id + 1);
  return next && next->Type() == info.type ? next : nullptr;
}

bool AchievementSystem::HasUnReceiveAchievement() const {
  for (const auto& a : AchievementData::instance()->getAchievements())
    if (a.state == AchievementState::Done) return true;
  return false;
}

// Sums finished steps over the series, counting levels from 1. A record at level 3 adds 2 while
// UnDone and 3 once Done, even before its reward is claimed.
int AchievementSystem::GetCompleteCount() const {
  int count = 0;
  for (const auto& a : AchievementData::instance()->getAchievements()) {
    int level = Table().Get(a.id).Level();
    count += a.state == AchievementState::UnDone ? level - 1 : level;
  }
  return count;
}

// Counts table rows, which are single steps and not series, so it is the total that
// GetCompleteCount works towards.
int AchievementSystem::GetAllCount() const { return static_cast<int>(Table().DataList().size()); }

}  // namespace Game
