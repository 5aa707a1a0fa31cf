/*
 * Turns one JSON row of six integers into a record keyed by its day, and prints that record as one
 * line of text.
 */
#include "data/config/SignConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// The first key that fails, in the order day to night, ends construction, so no half-filled record
// is ever returned.
SignConfigItem::SignConfigItem(const nlohmann::json& node)
    : m_Day(ConfigReader::ReadInt(node, "day")),
      m_Type(ConfigReader::ReadInt(node, "type")),
      m_RewardId(ConfigReader::ReadInt(node, "rewardId")),
      m_Value(ConfigReader::ReadInt(node, "value")),
      m_MidNight(ConfigReader::ReadInt(node, "midNight")),
      m_Night(ConfigReader::ReadInt(node, "night")) {}

SignConfigItem::SignConfigItem(int32_t day, int32_t type, int32_t rewardId, int32_t value, int32_t midNight,
                               int32_t night)
    : m_Day(day), m_Type(type), m_RewardId(rewardId), m_Value(value), m_MidNight(midNight), m_Night(night) {}

// The caller becomes the sole owner of the record. An exception from the constructor passes
// through and the memory is released.
std::unique_ptr<SignConfigItem> SignConfigItem::DeserializeSignConfigItem(const nlohmann::json& node) {
  return std::make_unique<SignConfigItem>(node);
}

// The values 1 to 6 in field order give "{ Day:1,Type:2,RewardId:3,Value:4,MidNight:5,Night:6,}".
std::string SignConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Day:";
  s += std::to_string(m_Day);
  s += ',';
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "RewardId:";
  s += std::to_string(m_RewardId);
  s += ',';
  s += "Value:";
  s += std::to_string(m_Value);
  s += ',';
  s += "MidNight:";
  s += std::to_string(m_MidNight);
  s += ',';
  s += "Night:";
  s += std::to_string(m_Night);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
