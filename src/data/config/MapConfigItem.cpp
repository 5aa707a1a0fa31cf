/*
 * Creates one row of "mapconfig" from a JSON object or from ready values and prints it.
 */
#include "data/config/MapConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// The row is keyed by id, and level is an ordinary column beside it. The unlock item is kept as a
// bare number, with no lookup in the item table.
MapConfigItem::MapConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Level(ConfigReader::ReadInt(node, "level")),
      m_Name(ConfigReader::ReadString(node, "name")),
      m_Icon(ConfigReader::ReadString(node, "icon")),
      m_UnlockItem(ConfigReader::ReadInt(node, "unlockItem")),
      m_UnlockItemCount(ConfigReader::ReadInt(node, "unlockItemCount")) {}

MapConfigItem::MapConfigItem(int32_t id, int32_t level, std::string name, std::string icon, int32_t unlockItem,
                             int32_t unlockItemCount)
    : m_Id(id),
      m_Level(level),
      m_Name(std::move(name)),
      m_Icon(std::move(icon)),
      m_UnlockItem(unlockItem),
      m_UnlockItemCount(unlockItemCount) {}

std::unique_ptr<MapConfigItem> MapConfigItem::DeserializeMapConfigItem(const nlohmann::json& node) {
  return std::make_unique<MapConfigItem>(node);
}

// A row with id 1, level 5, name a, icon b and 3 of item 100000 gives "{
// Id:1,Level:5,Name:a,Icon:b,UnlockItem:100000,UnlockItemCount:3,}".
std::string MapConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Level:";
  s += std::to_string(m_Level);
  s += ',';
  s += "Name:";
  s += m_Name;
  s += ',';
  s += "Icon:";
  s += m_Icon;
  s += ',';
  s += "UnlockItem:";
  s += std::to_string(m_UnlockItem);
  s += ',';
  s += "UnlockItemCount:";
  s += std::to_string(m_UnlockItemCount);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
