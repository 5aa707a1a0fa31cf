/*
 * Creates a row of "levelconfig", which pairs a level with one gift number, and prints it.
 */
#include "data/config/LevelConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// There is no id column: level itself is the key of the row.
LevelConfigItem::LevelConfigItem(const nlohmann::json& node)
    : m_Level(ConfigReader::ReadInt(node, "level")), m_Gift(ConfigReader::ReadInt(node, "gift")) {}

LevelConfigItem::LevelConfigItem(int32_t level, int32_t gift) : m_Level(level), m_Gift(gift) {}

std::unique_ptr<LevelConfigItem> LevelConfigItem::DeserializeLevelConfigItem(const nlohmann::json& node) {
  return std::make_unique<LevelConfigItem>(node);
}

// Level 3 with gift 400001 gives "{ Level:3,Gift:400001,}".
std::string LevelConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Level:";
  s += std::to_string(m_Level);
  s += ',';
  s += "Gift:";
  s += std::to_string(m_Gift);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
