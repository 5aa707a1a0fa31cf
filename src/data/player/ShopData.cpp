/*
 * Holds two lists, exchange counts and sale rows, with one record per table row, and stores each
 * list whole after the changes made here. Construction reads both lists, drops records whose row
 * is gone, adds rows the save does not have, and ends in CheckRefresh. That call compares the
 * current time with recordTime and decides which lists are rebuilt. Queries read the lists as they
 * stand, so a screen has to call CheckRefresh first to see a new day.
 */
#include "data/player/ShopData.h"

#include <algorithm>
#include <unordered_set>

#include "data/config/ConfigDataManager.h"
#include "data/config/ExchangeType.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/core/DateUtil.h"
#include "framework/core/RandomSource.h"

namespace Game {

namespace {
const cfg::Tables& Tables() { return *Framework::ConfigDataManager::Instance().tables; }

// The count is clamped into the list, so with {5, 3, 1} a count of 0 gives 5, 2 gives 1 and 7
// still gives 1. A negative count reads the first entry.
int EntryFor(const std::vector<int32_t>& list, int count) {
  if (list.empty()) return 0;
  return list[std::clamp<size_t>(static_cast<size_t>(std::max(count, 0)), 0, list.size() - 1)];
}

// Keeps stored records whose row still exists, once each, with a warning for the rest.
template <class Info, class Table>
std::vector<Info> KeepKnown(std::vector<Info> stored, const Table& table, const char* what, const char* key) {
  std::vector<Info> kept;
  std::unordered_set<int> have;
  for (Info& info : stored) {
    // The first record of an id wins; a later duplicate fails the insert and is dropped like an
    // unknown row.
    if (!table.GetOrDefault(info.id) || !have.insert(info.id).second) {
      // Must run before the caller saves the shortened list, because it copies the text still
      // stored under the key.
      StoredList::KeepStale(key);
      eng::Log::Warning(eng::Format("stored {0} record {1} is not in its table; skipped", what, info.id));
      continue;
    }
    kept.push_back(std::move(info));
  }
  return kept;
}
}  // namespace

// On a first start the stamp defaults to the current time and is written at once, so later checks
// have a time to compare with.
ShopData::ShopData() : recordTime("recordTime", eng::DateTime::Now().Ticks()) {
  recordTime.Save();
  const auto& tables = Tables();
  if (auto stored = StoredList::Read<std::vector<ShopExchangeInfo>>("m_ExchangeInfoList")) {
    m_ExchangeInfoList = KeepKnown(std::move(*stored), tables.ShopExchangeConfig(), "exchange", "m_ExchangeInfoList");
    // Rows added to the table since the save start with a count of zero; kept records hold their
    // counts.
    for (const auto* row : tables.ShopExchangeConfig().DataList())
      if (std::none_of(m_ExchangeInfoList.begin(), m_ExchangeInfoList.end(),
                       [&](auto& e) { return e.id == row->Id(); }))
        m_ExchangeInfoList.push_back({row->Id(), 0});
    SaveExchange();
  } else {
    RefreshExchange();
  }
  if (auto stored = StoredList::Read<std::vector<ShopSaleInfo>>("m_SaleInfoList")) {
    m_SaleInfoList = KeepKnown(std::move(*stored), tables.ShopConfig(), "sale", "m_SaleInfoList");
    // Rows added here get a drawn item but no discount, which is set in RefreshSale alone.
    for (const auto* row : tables.ShopConfig().DataList())
      if (std::none_of(m_SaleInfoList.begin(), m_SaleInfoList.end(), [&](auto& e) { return e.id == row->Id(); }))
        m_SaleInfoList.push_back(RollSale(row->Id()));
    SaveSale();
  } else {
    RefreshSale();
  }
  // Comes last because a refresh replaces the lists, which must be loaded by then.
  CheckRefresh();
}

// A day change takes the first branch alone, as RefreshSale already covers noon. On one day, 09:00
// to 13:00 re-rolls the sale page, while 12:30 to 18:00 changes nothing.
void ShopData::CheckRefresh() {
  eng::DateTime now = eng::DateTime::Now();
  eng::DateTime last(recordTime.value());
  if (!Framework::DateUtil::IsSameDay(last, now)) {
    RefreshExchange();
    RefreshSale();
    doubleDiamond = true;
  } else if (last.Hour() <= 11 && now.Hour() >= 12) {
    RefreshSale();
  }
  // Moving the stamp on every call makes each refresh happen once; with the old one kept, each
  // later call that day would reset the counts again.
  recordTime = now.Ticks();
}

void ShopData::RefreshExchange() {
  m_ExchangeInfoList.clear();
  for (const auto* row : Tables().ShopExchangeConfig().DataList()) m_ExchangeInfoList.push_back({row->Id(), 0});
  SaveExchange();
}

// Draws one candidate by index; a single candidate is taken without a draw, and an empty list
// leaves buyItem at 0.
ShopSaleInfo ShopData::RollSale(int rowId) const {
  const auto& candidates = Tables().ShopConfig().Get(rowId).BuyItem();
  ShopSaleInfo info;
  info.id = rowId;
  if (candidates.size() >= 2)
    info.buyItem = candidates[Framework::RandomSource::Range(0, static_cast<int>(candidates.size()))];
  else if (!candidates.empty()) info.buyItem = candidates.front();
  return info;
}

// Rebuilding the records also zeroes their purchase counts. One row, drawn at random, then gets
// the discount.
void ShopData::RefreshSale() {
  m_SaleInfoList.clear();
  for (const auto* row : Tables().ShopConfig().DataList()) m_SaleInfoList.push_back(RollSale(row->Id()));
  // An empty shop table has no row to discount.
  if (!m_SaleInfoList.empty())
    m_SaleInfoList[Framework::RandomSource::Range(0, static_cast<int>(m_SaleInfoList.size()))].sale = true;
  SaveSale();
}

// An unknown id reads as 0, the same as an offer not bought yet.
int ShopData::GetExchangeCount(int id) const {
  for (const auto& info : m_ExchangeInfoList)
    if (info.id == id) return info.count;
  return 0;
}

int ShopData::GetExchangeBuyCount(const cfg::ShopExchangeConfigItem& item, int count) const {
  return EntryFor(item.BuyCount(), count);
}

int ShopData::GetExchangeCostCount(const cfg::ShopExchangeConfigItem& item, int count) const {
  return EntryFor(item.CostCount(), count);
}

void ShopData::AddExchangeCount(int id, int value) {
  for (auto& info : m_ExchangeInfoList)
    if (info.id == id) info.count += value;
  SaveExchange();
}

int ShopData::GetSaleCount(int id) const {
  for (const auto& info : m_SaleInfoList)
    if (info.id == id) return info.count;
  return 0;
}

// Points into m_SaleInfoList, so it must not be kept across RefreshSale or CheckRefresh. Changes
// made through it are stored by the next SaveSale.
ShopSaleInfo* ShopData::GetSaleInfo(int id) {
  for (auto& info : m_SaleInfoList)
    if (info.id == id) return &info;
  return nullptr;
}

void ShopData::AddSaleCount(int id, int value) {
  for (auto& info : m_SaleInfoList)
    if (info.id == id) info.count += value;
  SaveSale();
}

// With a limit of 1, a count of 0 qualifies and a count of 1 does not. Records whose row is absent
// are passed over.
bool ShopData::HasFreeExchangeItem() const {
  const auto& table = Tables().ShopExchangeConfig();
  return std::any_of(m_ExchangeInfoList.begin(), m_ExchangeInfoList.end(), [&](const ShopExchangeInfo& info) {
    const auto* row = table.GetOrDefault(info.id);
    return row && row->Type() == static_cast<int>(Enum::ExchangeType::Free) && info.count < row->LimitCount();
  });
}

void ShopData::SaveExchange() const { StoredList::Write("m_ExchangeInfoList", m_ExchangeInfoList); }

void ShopData::SaveSale() const { StoredList::Write("m_SaleInfoList", m_SaleInfoList); }

}  // namespace Game
