#pragma once
// The shop state the tables do not hold: today's exchange counts, the sale page of the
// current half day and the diamond bonus. A new calendar day resets the counts, re-rolls
// the sale page and restores the bonus; passing noon re-rolls the sale page. The rules run
// only when CheckRefresh is called (at construction and when a shop screen opens).
#include <cstdint>
#include <vector>

#include "data/config/ShopExchangeConfigItem.h"
#include "data/player/ShopExchangeInfo.h"
#include "data/player/ShopSaleInfo.h"
#include "framework/core/Singleton.h"
#include "framework/storage/StorageData.h"

namespace Game {

class ShopData : public Framework::Singleton<ShopData> {
 public:
  // Needs the configuration tables; draws through RandomSource.
  ShopData();

  Framework::StorageData<bool> doubleDiamond{"doubleDiamond", true};
  std::vector<ShopExchangeInfo> m_ExchangeInfoList;
  std::vector<ShopSaleInfo> m_SaleInfoList;
  Framework::StorageData<int64_t> recordTime;

  void CheckRefresh();
  void RefreshExchange();
  void RefreshSale();
  void RefreshDiamond() { doubleDiamond = true; }
  bool GetDouble() const { return doubleDiamond.value(); }
  void SetDouble(bool value) { doubleDiamond = value; }

  int GetExchangeCount(int id) const;
  // The entry for purchase number count (from 0), clamped to the last; 0 for an empty list.
  int GetExchangeBuyCount(const cfg::ShopExchangeConfigItem& item, int count) const;
  int GetExchangeCostCount(const cfg::ShopExchangeConfigItem& item, int count) const;
  void AddExchangeCount(int id, int value);

  int GetSaleCount(int id) const;
  ShopSaleInfo* GetSaleInfo(int id);
  void AddSaleCount(int id, int value);

  // Some free offer is not yet used up today (the shop red dot).
  bool HasFreeExchangeItem() const;

  void SaveExchange() const;
  void SaveSale() const;
  void Save() const {
    SaveExchange();
    SaveSale();
  }

 private:
  ShopSaleInfo RollSale(int rowId) const;
};

}  // namespace Game
