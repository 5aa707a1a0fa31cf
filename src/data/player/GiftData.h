#pragma once
// The three gift slots: boxes won on the level map wait here, run their unlock timer
// (shortened by diamonds or adverts) and open when it has run out.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/GiftInfo.h"
#include "framework/core/Singleton.h"

namespace Game {

class GiftData : public Framework::Singleton<GiftData> {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr const char* KEY = "m_GiftList";

  // Needs the configuration tables.
  GiftData();

  // Exactly three slots; null is empty.
  std::vector<std::unique_ptr<GiftInfo>>& GetGiftList() { return m_GiftList; }
  bool IsFull() const;
  // The first empty slot, saved; nothing when full. Null when it was not stored.
  GiftInfo* AddGift(int id);
  void UnlockGift(GiftInfo* giftInfo);
  // Empties this box's slot; the caller saves after paying the content.
  void RemoveGift(const GiftInfo* giftInfo);
  int64_t GetUnlockTime(const GiftInfo* giftInfo) const;
  // Never below 0.
  int64_t GetLeftTime(const GiftInfo* giftInfo) const;
  // A started timer that has run out; false for none and for a box never started.
  bool IsGiftCanUnlock(const GiftInfo* giftInfo) const;
  int GetDiamondCount(const GiftInfo* giftInfo) const;
  static int64_t GetSpeedUpTime(int diamond);
  void Save() const;

 private:
  std::vector<std::unique_ptr<GiftInfo>> m_GiftList;
};

}  // namespace Game
