/*
 * Turns a "shopconfig" JSON object into a record of what is bought, what it costs and a limit
 * count. The factory wraps the JSON constructor, and the value constructor fills the same fields
 * directly. Nothing here interprets the numbers; they are stored and printed as read.
 */
#include "data/config/ShopConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

ShopConfigItem::ShopConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Des(ConfigReader::ReadString(node, "des")),
      m_LimitCount(ConfigReader::ReadInt(node, "limitCount")),
      m_BuyItem(ConfigReader::ReadIntArray(node, "buyItem")),
      m_BuyCount(ConfigReader::ReadInt(node, "buyCount")),
      m_CostItem(ConfigReader::ReadInt(node, "costItem")),
      m_CostCount(ConfigReader::ReadInt(node, "costCount")) {}

// Only the text and the list are moved, as moving an int32_t is just a copy.
ShopConfigItem::ShopConfigItem(int32_t id, std::string des, int32_t limitCount, std::vector<int32_t> buyItem,
                               int32_t buyCount, int32_t costItem, int32_t costCount)
    : m_Id(id),
      m_Des(std::move(des)),
      m_LimitCount(limitCount),
      m_BuyItem(std::move(buyItem)),
      m_BuyCount(buyCount),
      m_CostItem(costItem),
      m_CostCount(costCount) {}

// Passing the node selects the JSON constructor, which is explicit, so a record is never made from
// JSON by silent conversion.
std::unique_ptr<ShopConfigItem> ShopConfigItem::DeserializeShopConfigItem(const nlohmann::json& node) {
  return std::make_unique<ShopConfigItem>(node);
}

std::string ShopConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Des:";
  s += m_Des;
  s += ',';
  s += "LimitCount:";
  s += std::to_string(m_LimitCount);
  s += ',';
  s += "BuyItem:";
  // BuyItem is a list while BuyCount is a single number, hence the different formatting calls.
  s += ConfigReader::Text(m_BuyItem);
  s += ',';
  s += "BuyCount:";
  s += std::to_string(m_BuyCount);
  s += ',';
  s += "CostItem:";
  s += std::to_string(m_CostItem);
  s += ',';
  s += "CostCount:";
  s += std::to_string(m_CostCount);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
