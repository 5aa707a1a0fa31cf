/*
 * Builds one "reddotconfig" row, linking a red-dot type to its parent type, and prints both by
 * name.
 */
#include "data/config/RedDotConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

RedDotConfigItem::RedDotConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Type(ConfigReader::ReadRedDotType(node, "type")),
      m_Parent(ConfigReader::ReadRedDotType(node, "parent")) {}

// Stores the link as given; whether the parent has a row of its own isn't checked here.
RedDotConfigItem::RedDotConfigItem(int32_t id, RedDotType type, RedDotType parent)
    : m_Id(id), m_Type(type), m_Parent(parent) {}

std::unique_ptr<RedDotConfigItem> RedDotConfigItem::DeserializeRedDotConfigItem(const nlohmann::json& node) {
  return std::make_unique<RedDotConfigItem>(node);
}

// Id 3 with type Pet and parent Hall gives "{ Id:3,Type:Pet,Parent:Hall,}". A type without a name
// appears as its number.
std::string RedDotConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Type:";
  s += RedDotTypeName(m_Type);
  s += ',';
  s += "Parent:";
  s += RedDotTypeName(m_Parent);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
