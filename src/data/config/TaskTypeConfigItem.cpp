/*
 * Turns one JSON row, a type number and its text, into a record keyed by the type, and prints it
 * as one line.
 */
#include "data/config/TaskTypeConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

TaskTypeConfigItem::TaskTypeConfigItem(const nlohmann::json& node)
    : m_Type(ConfigReader::ReadInt(node, "type")), m_Des(ConfigReader::ReadString(node, "des")) {}

TaskTypeConfigItem::TaskTypeConfigItem(int32_t type, std::string des) : m_Type(type), m_Des(std::move(des)) {}

std::unique_ptr<TaskTypeConfigItem> TaskTypeConfigItem::DeserializeTaskTypeConfigItem(const nlohmann::json& node) {
  return std::make_unique<TaskTypeConfigItem>(node);
}

// Type 3 with the text "abc" gives "{ Type:3,Des:abc,}", with a comma after the last field too.
std::string TaskTypeConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "Des:";
  s += m_Des;
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
