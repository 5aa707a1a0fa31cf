#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "shopexchangeconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class ShopExchangeConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 1025183150;  // TypeIdOf("ShopExchangeConfigItem")
  static constexpr const char* FILE_NAME = "shopexchangeconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit ShopExchangeConfigItem(const nlohmann::json& node);
  ShopExchangeConfigItem(int32_t id, std::string des, int32_t type, int32_t limitCount, int32_t buyItem,
                         std::vector<int32_t> buyCount, int32_t costItem, std::vector<int32_t> costCount);

  static std::unique_ptr<ShopExchangeConfigItem> DeserializeShopExchangeConfigItem(const nlohmann::json& node);
  static std::unique_ptr<ShopExchangeConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeShopExchangeConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::string& Des() const { return m_Des; }
  int32_t Type() const { return m_Type; }
  int32_t LimitCount() const { return m_LimitCount; }
  int32_t BuyItem() const { return m_BuyItem; }
  const std::vector<int32_t>& BuyCount() const { return m_BuyCount; }
  int32_t CostItem() const { return m_CostItem; }
  const std::vector<int32_t>& CostCount() const { return m_CostCount; }

 private:
  int32_t m_Id{};
  std::string m_Des;
  int32_t m_Type{};
  int32_t m_LimitCount{};
  int32_t m_BuyItem{};
  std::vector<int32_t> m_BuyCount;
  int32_t m_CostItem{};
  std::vector<int32_t> m_CostCount;
};

}  // namespace cfg
