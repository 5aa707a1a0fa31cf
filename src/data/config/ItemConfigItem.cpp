/*
 * Creates one row of "itemconfig" from a JSON object or from ready values and writes it out as
 * text. Both constructors fill the same nine fields, so a new column has to be added to each of
 * them and to ToString.
 */
#include "data/config/ItemConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// Keys are matched by exact spelling: param, param1 and param2 are three separate columns, and
// each has to be present even when an item has no use for it.
ItemConfigItem::ItemConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Name(ConfigReader::ReadString(node, "name")),
      m_Type(ConfigReader::ReadInt(node, "type")),
      m_Param(ConfigReader::ReadInt(node, "param")),
      m_Param1(ConfigReader::ReadInt(node, "param1")),
      m_Param2(ConfigReader::ReadInt(node, "param2")),
      m_Count(ConfigReader::ReadInt(node, "count")),
      m_ItemGroup(ConfigReader::ReadInt(node, "itemGroup")),
      m_Icon(ConfigReader::ReadString(node, "icon")) {}

// The five numbers from param to itemGroup share one type, so a swapped pair compiles and silently
// fills the wrong fields.
ItemConfigItem::ItemConfigItem(int32_t id, std::string name, int32_t type, int32_t param, int32_t param1,
                               int32_t param2, int32_t count, int32_t itemGroup, std::string icon)
    : m_Id(id),
      m_Name(std::move(name)),
      m_Type(type),
      m_Param(param),
      m_Param1(param1),
      m_Param2(param2),
      m_Count(count),
      m_ItemGroup(itemGroup),
      m_Icon(std::move(icon)) {}

std::unique_ptr<ItemConfigItem> ItemConfigItem::DeserializeItemConfigItem(const nlohmann::json& node) {
  return std::make_unique<ItemConfigItem>(node);
}

// Each field adds its label, a colon, its value and a comma, the last one included, so the text
// ends in ",}" and is not JSON.
std::string ItemConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Name:";
  s += m_Name;
  s += ',';
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "Param:";
  s += std::to_string(m_Param);
  s += ',';
  s += "Param1:";
  s += std::to_string(m_Param1);
  s += ',';
  s += "Param2:";
  s += std::to_string(m_Param2);
  s += ',';
  s += "Count:";
  s += std::to_string(m_Count);
  s += ',';
  s += "ItemGroup:";
  s += std::to_string(m_ItemGroup);
  s += ',';
  s += "Icon:";
  s += m_Icon;
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
