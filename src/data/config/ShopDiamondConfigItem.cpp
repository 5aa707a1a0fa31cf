/*
 * Turns one JSON row into a record that owns its own strings, and prints that record as a single
 * line of text for reading.
 */
#include "data/config/ShopDiamondConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// Members are filled in declaration order, so with several bad keys the one nearest to id is the
// one that raises. The money value is kept as text and is not parsed into a number here.
ShopDiamondConfigItem::ShopDiamondConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_ProductId(ConfigReader::ReadString(node, "productId")),
      m_Diamond(ConfigReader::ReadInt(node, "diamond")),
      m_Money(ConfigReader::ReadString(node, "money")),
      m_Icon(ConfigReader::ReadString(node, "icon")) {}

ShopDiamondConfigItem::ShopDiamondConfigItem(int32_t id, std::string productId, int32_t diamond, std::string money,
                                             std::string icon)
    : m_Id(id),
      m_ProductId(std::move(productId)),
      m_Diamond(diamond),
      m_Money(std::move(money)),
      m_Icon(std::move(icon)) {}

std::unique_ptr<ShopDiamondConfigItem> ShopDiamondConfigItem::DeserializeShopDiamondConfigItem(
    const nlohmann::json& node) {
  return std::make_unique<ShopDiamondConfigItem>(node);
}

// Each field ends with a comma, the last one too: id 1 with 60 diamonds gives "{
// Id:1,ProductId:p,Diamond:60,Money:6,Icon:i,}".
std::string ShopDiamondConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "ProductId:";
  s += m_ProductId;
  s += ',';
  s += "Diamond:";
  s += std::to_string(m_Diamond);
  s += ',';
  s += "Money:";
  s += m_Money;
  s += ',';
  s += "Icon:";
  s += m_Icon;
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
