/*
 * Keeps the bag as a plain list of entries looked up by item id, with a few counters stored beside
 * it. The constructor loads both; adding, removing and setting change memory only, so a caller
 * ends its changes with save(). Removing or setting down to 0 or below takes the entry out.
 * Changing the bag posts no event by itself; notifyGoodsChange() is a separate call.
 */
#include "data/player/GoodsData.h"

#include <algorithm>

#include "data/config/ConfigDataManager.h"
#include "engine/core/Format.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/event/EventManager.h"

namespace Game {

using eng::PlayerPrefs;

GoodsData::GoodsData() {
  unlockLevelCount = PlayerPrefs::GetInt(KEY_GOOD_UNLOCKCOUNT, 0);
  unlockAdCount = PlayerPrefs::GetInt(KEY_GOOD_UNLOCKADCOUNT, 0);
  unlockDiamondCount = PlayerPrefs::GetInt(KEY_GOOD_UNLOCKDIAMONDCOUNT, 0);
  adCount = PlayerPrefs::GetInt(KEY_GOOD_AD_COUNT, 0);
  hasNew = PlayerPrefs::GetInt(KEY_GOODS_NEW, 0) == 1;
  auto stored = StoredList::Read<std::vector<GoodsItemInfo>>(KEY_GOODS);
  // With nothing stored the bag stays empty, but the counters above have been read by then.
  if (!stored) return;
  const auto& items = Framework::ConfigDataManager::Instance().tables->ItemConfig();
  for (const GoodsItemInfo& info : *stored) {
    if (!items.GetOrDefault(info.id)) {
      StoredList::KeepStale(KEY_GOODS);
      eng::Log::Warning(eng::Format("stored goods {0} is not in the item table; skipped", info.id));
      continue;
    }
    _goodsList.push_back(info);
  }
}

GoodsItemInfo* GoodsData::getGoods(int id) {
  for (GoodsItemInfo& info : _goodsList)
    if (info.id == id) return &info;
  return nullptr;
}

// The latest type wins for an entry already there. hasNew is raised only for an id not yet in the
// bag; more of a held item leaves it alone.
void GoodsData::addGoods(int id, int count, Enum::GoodsType type) {
  if (count <= 0) return;
  GoodsItemInfo* info = getGoods(id);
  if (!info) {
    _goodsList.push_back({id, type, 0});
    // Taken after the push, which may move the whole list.
    info = &_goodsList.back();
    hasNew = true;
  }
  info->type = type;
  info->count += count;
}

bool GoodsData::tryAddGoods(int id, int count, Enum::GoodsType type) {
  if (count <= 0) return false;
  addGoods(id, count, type);
  return true;
}

// The bag has no limit on kinds or amounts, so the count alone decides.
bool GoodsData::canAddGoods(int, int count, Enum::GoodsType) const { return count > 0; }

bool GoodsData::canReceiveRewards(const std::vector<RewardInfo>& rewards) const {
  // Rewards of other types pass unchecked, and an empty list can be received.
  return std::all_of(rewards.begin(), rewards.end(), [&](const RewardInfo& r) {
    return r.type != Enum::RewardType::Goods || canAddGoods(r.id, r.count, r.goodsType);
  });
}

// Taking more than is held removes the entry: 3 held less 5 leaves none, and the caller is not
// told of the shortfall.
void GoodsData::delGoods(int id, int count) {
  if (count <= 0) return;
  auto it = std::find_if(_goodsList.begin(), _goodsList.end(), [&](const GoodsItemInfo& g) { return g.id == id; });
  if (it == _goodsList.end()) return;
  it->count -= count;
  if (it->count <= 0) _goodsList.erase(it);
}

// Unlike addGoods(), this does not raise hasNew, and an existing entry keeps its type.
void GoodsData::setGoods(int id, int count) {
  auto it = std::find_if(_goodsList.begin(), _goodsList.end(), [&](const GoodsItemInfo& g) { return g.id == id; });
  if (it != _goodsList.end()) {
    if (count <= 0) _goodsList.erase(it);
    else it->count = count;
  } else if (count > 0) {
    _goodsList.push_back({id, Enum::GoodsType::Normal, count});
  }
}

void GoodsData::sort() {
  std::stable_sort(_goodsList.begin(), _goodsList.end(),
                   [](const GoodsItemInfo& a, const GoodsItemInfo& b) { return a.id < b.id; });
}

int GoodsData::getSortIndex(Enum::GoodsType) const { return 1; }

void GoodsData::disableHasNew() {
  if (!hasNew) return;
  hasNew = false;
  // Stores the whole bag too, including changes not yet saved.
  save();
}

void GoodsData::notifyGoodsChange(int id, Enum::GoodsType type, eng::Vector3 position) {
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->objectDict()["position"] = position;
  bundle->objectDict()["id"] = id;
  bundle->objectDict()["goodsType"] = type;
  Framework::EventManager::instance()->Post("GoodsCountChange", bundle);
}

void GoodsData::save() const {
  PlayerPrefs::SetInt(KEY_GOOD_UNLOCKCOUNT, unlockLevelCount);
  PlayerPrefs::SetInt(KEY_GOOD_UNLOCKADCOUNT, unlockAdCount);
  PlayerPrefs::SetInt(KEY_GOOD_UNLOCKDIAMONDCOUNT, unlockDiamondCount);
  PlayerPrefs::SetInt(KEY_GOOD_AD_COUNT, adCount);
  PlayerPrefs::SetInt(KEY_GOODS_NEW, hasNew ? 1 : 0);
  StoredList::Write(KEY_GOODS, _goodsList);
}

}  // namespace Game
