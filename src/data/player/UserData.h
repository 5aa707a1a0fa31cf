#pragma once
// The player's currencies and resources, the star total and star-reward pointer, the lives
// timer stamps and the lifetime counters that achievements read. Every single value is
// stored on each change; a resource without a named value lives under "ResItem{id}".
// Changing a resource posts its change event for the resource bar.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"
#include "framework/core/Singleton.h"
#include "framework/storage/StorageData.h"

namespace Game {

class UserData : public Framework::Singleton<UserData> {
 public:
  // Needs the configuration tables (the starting amounts); a missing item row throws.
  UserData();

  Framework::StorageData<int64_t> lifeTime{"lifeTime", 0};
  Framework::StorageData<int> starCount{"starCount", 0};
  Framework::StorageData<int> progressStarId{"progressStarId", 0};
  Framework::StorageData<int> life;
  Framework::StorageData<int> diamond;
  Framework::StorageData<int> adTicket;
  Framework::StorageData<int> adCount;
  Framework::StorageData<int64_t> infiniteTime{"infiniteTime", 0};
  Framework::StorageData<bool> isAdRemove{"isAdRemove", false};
  Framework::StorageData<bool> infiniteLife{"infiniteLife", false};
  Framework::StorageData<int> petBornCount{"petBornCount", 0};
  Framework::StorageData<int> skillUseCount{"skillUseCount", 0};
  Framework::StorageData<int> gradeGiftUseCount{"gradeGiftUseCount", 0};
  Framework::StorageData<int> perfectGiftUseCount{"perfectGiftUseCount", 0};
  Framework::StorageData<int> shareCount{"shareCount", 0};
  Framework::StorageData<int> buyCount{"buyCount", 0};

  int GetRes(int id);
  // Neither checks the sign nor floors at 0: callers check the balance first (or use
  // TrySpend). The new value is stored before the event is posted.
  void addRes(int id, int value, bool effect, eng::Vector3 position);
  void subRes(int id, int value, bool effect, eng::Vector3 position);
  // Spends when the balance covers a non-negative amount, without effect; false changes
  // nothing.
  bool TrySpend(int id, int amount);
  void addLife(int value, bool effect, eng::Vector3 position);

  void notifyLifeChange(bool effect, eng::Vector3 position);
  void notifyDiamondChange(bool effect, eng::Vector3 position);
  void notifyAdTicketChange(bool effect, eng::Vector3 position);
  void notifyResItemChange(int resId, bool effect, eng::Vector3 position);

  bool IsStarProgressDone() const { return progressStarId.value() < 0; }

  void AddDictRes(int resId, int value);
  void SubDictRes(int resId, int value);
  void SetDictRes(int resId, int value);

 private:
  int GetDictRes(int resId);
  int& CachedDictRes(int resId);
  void OnLifeChange(int newLife);

  std::unordered_map<int, int> m_ResDict;
  int m_lastLife = 0;
};

}  // namespace Game
