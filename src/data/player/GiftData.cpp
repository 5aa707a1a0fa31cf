/*
 * Takes a box from its slot to its opening: AddGift() puts it in, UnlockGift() starts the timer,
 * and IsGiftCanUnlock() tells when it has run out. Times are ticks of 100 nanoseconds, ten million
 * to the second. A GiftInfo belongs to its slot, so pointers to it die with RemoveGift().
 */
#include "data/player/GiftData.h"

#include <cmath>

#include "data/config/ConfigDataManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/constant/GameConst.h"

namespace Game {

namespace {
using Framework::GameConst;
// Kept in 64 bits, since four minutes of ticks already pass the range of a 32-bit int.
constexpr int64_t kDiamondBlock =
    static_cast<int64_t>(GameConst::BornSpeedUpDiamondInterval) * eng::TimeSpan::kTicksPerMinute;
}  // namespace

GiftData::GiftData() {
  const auto& items = Framework::ConfigDataManager::Instance().tables->ItemConfig();
  auto stored = StoredList::Read<std::vector<std::optional<GiftInfo>>>(KEY);
  if (stored) {
    for (auto& slot : *stored) {
      if (slot && !items.GetOrDefault(slot->id)) {
        eng::Log::Warning(eng::Format("stored gift box {0} is not in the item table; slot emptied", slot->id));
        // Emptied rather than dropped, so the boxes after it keep their positions.
        slot.reset();
      }
      m_GiftList.push_back(slot ? std::make_unique<GiftInfo>(*slot) : nullptr);
    }
    if (m_GiftList.size() != kSlotCount)
      eng::Log::Warning(
          eng::Format("stored gift slots hold {0} entries; kept the first {1}", m_GiftList.size(), kSlotCount));
  }
  // Boxes beyond the third slot have nowhere to go; missing slots are empty.
  m_GiftList.resize(kSlotCount);
}

bool GiftData::IsFull() const {
  for (const auto& slot : m_GiftList)
    if (!slot) return false;
  return true;
}

GiftInfo* GiftData::AddGift(int id) {
  for (auto& slot : m_GiftList) {
    if (slot) continue;
    slot = std::make_unique<GiftInfo>();
    slot->id = id;
    slot->unlockTime = eng::DateTime::Now().Ticks();
    GiftInfo* added = slot.get();
    Save();
    return added;
  }
  return nullptr;
}

void GiftData::UnlockGift(GiftInfo* giftInfo) {
  if (!giftInfo) return;
  giftInfo->unlock = true;
  // Replaces the time the box was stored, so the wait runs from here; a second call starts it
  // again.
  giftInfo->unlockTime = eng::DateTime::Now().Ticks();
  Save();
}

void GiftData::RemoveGift(const GiftInfo* giftInfo) {
  for (auto& slot : m_GiftList)
    if (slot.get() == giftInfo) slot.reset();
}

int64_t GiftData::GetUnlockTime(const GiftInfo* giftInfo) const {
  const auto& row = Framework::ConfigDataManager::Instance().tables->ItemConfig().Get(giftInfo->id);
  // Param1 is in minutes: 30 gives 1800 seconds, then 18,000,000,000 ticks.
  int32_t seconds = row.Param1() * 60;
  return static_cast<int64_t>(seconds) * 10'000'000;
}

int64_t GiftData::GetLeftTime(const GiftInfo* giftInfo) const {
  // speedUpTime counts as time already waited. The unlock flag is not looked at here, which is why
  // IsGiftCanUnlock() tests it separately.
  int64_t left = giftInfo->unlockTime + GetUnlockTime(giftInfo) - eng::DateTime::Now().Ticks() - giftInfo->speedUpTime;
  return left > 0 ? left : 0;
}

bool GiftData::IsGiftCanUnlock(const GiftInfo* giftInfo) const {
  return giftInfo && giftInfo->unlock && GetLeftTime(giftInfo) == 0;
}

int GiftData::GetDiamondCount(const GiftInfo* giftInfo) const {
  if (!giftInfo) return 0;
  float blocks = static_cast<float>(GetLeftTime(giftInfo)) / static_cast<float>(kDiamondBlock);
  // A begun block is charged in full: 2.1 blocks left cost three times BornSpeedUpDiamondCount.
  return static_cast<int>(std::ceil(blocks)) * GameConst::BornSpeedUpDiamondCount;
}

// The whole-number division comes first, so diamonds short of a full BornSpeedUpDiamondCount buy
// no time.
int64_t GiftData::GetSpeedUpTime(int diamond) { return (diamond / GameConst::BornSpeedUpDiamondCount) * kDiamondBlock; }

void GiftData::Save() const {
  std::vector<std::optional<GiftInfo>> slots;
  // Empty slots are written as null, which keeps the other boxes in place at the next load.
  for (const auto& slot : m_GiftList) slots.push_back(slot ? std::optional<GiftInfo>(*slot) : std::nullopt);
  StoredList::Write(KEY, slots);
}

}  // namespace Game
