/*
 * Turns one JSON row into a record with two integer lists, and prints it as one line of text. The
 * JSON constructor does the reading, and the Deserialize functions only wrap it in an owning
 * pointer. Nothing can be changed after construction except by replacing the record.
 */
#include "data/config/ShopExchangeConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// buyItem and costItem are single numbers, while buyCount and costCount are arrays. The lengths of
// the two arrays are not compared here, so code that indexes both must check each one.
ShopExchangeConfigItem::ShopExchangeConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Des(ConfigReader::ReadString(node, "des")),
      m_Type(ConfigReader::ReadInt(node, "type")),
      m_LimitCount(ConfigReader::ReadInt(node, "limitCount")),
      m_BuyItem(ConfigReader::ReadInt(node, "buyItem")),
      m_BuyCount(ConfigReader::ReadIntArray(node, "buyCount")),
      m_CostItem(ConfigReader::ReadInt(node, "costItem")),
      m_CostCount(ConfigReader::ReadIntArray(node, "costCount")) {}

// Takes the string and the lists by value and moves them in, so a caller that passes temporaries
// pays for no deep copy.
ShopExchangeConfigItem::ShopExchangeConfigItem(int32_t id, std::string des, int32_t type, int32_t limitCount,
                                               int32_t buyItem, std::vector<int32_t> buyCount, int32_t costItem,
                                               std::vector<int32_t> costCount)
    : m_Id(id),
      m_Des(std::move(des)),
      m_Type(type),
      m_LimitCount(limitCount),
      m_BuyItem(buyItem),
      m_BuyCount(std::move(buyCount)),
      m_CostItem(costItem),
      m_CostCount(std::move(costCount)) {}

std::unique_ptr<ShopExchangeConfigItem> ShopExchangeConfigItem::DeserializeShopExchangeConfigItem(
    const nlohmann::json& node) {
  return std::make_unique<ShopExchangeConfigItem>(node);
}

// Strings go in without quotes or escapes, so a comma inside Des looks like a field separator.
std::string ShopExchangeConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Des:";
  s += m_Des;
  s += ',';
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "LimitCount:";
  s += std::to_string(m_LimitCount);
  s += ',';
  s += "BuyItem:";
  s += std::to_string(m_BuyItem);
  s += ',';
  s += "BuyCount:";
  s += ConfigReader::Text(m_BuyCount);
  s += ',';
  s += "CostItem:";
  s += std::to_string(m_CostItem);
  s += ',';
  s += "CostCount:";
  s += ConfigReader::Text(m_CostCount);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
