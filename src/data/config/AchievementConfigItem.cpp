/*
 * Turns one JSON row into an achievement record and prints a record as text. Deserialize in the
 * header leads to the factory here, which runs the JSON constructor; the second constructor fills
 * the same fields from ready values.
 */
#include "data/config/AchievementConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// Keys are matched by exact spelling, so "rewardItem" must keep its capital I. An error in any
// read leaves the constructor, and no half-filled record exists.
AchievementConfigItem::AchievementConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Name(ConfigReader::ReadString(node, "name")),
      m_Level(ConfigReader::ReadInt(node, "level")),
      m_Des(ConfigReader::ReadString(node, "des")),
      m_Type(ConfigReader::ReadInt(node, "type")),
      m_Value(ConfigReader::ReadInt(node, "value")),
      m_Param(ConfigReader::ReadInt(node, "param")),
      m_RewardItem(ConfigReader::ReadIntArray(node, "rewardItem")),
      m_RewardCount(ConfigReader::ReadIntArray(node, "rewardCount")) {}

// Strings and lists are taken by value and moved into place, so a caller passing temporaries pays
// for no copy. Nothing checks that rewardItem and rewardCount have equal length.
AchievementConfigItem::AchievementConfigItem(int32_t id, std::string name, int32_t level, std::string des, int32_t type,
                                             int32_t value, int32_t param, std::vector<int32_t> rewardItem,
                                             std::vector<int32_t> rewardCount)
    : m_Id(id),
      m_Name(std::move(name)),
      m_Level(level),
      m_Des(std::move(des)),
      m_Type(type),
      m_Value(value),
      m_Param(param),
      m_RewardItem(std::move(rewardItem)),
      m_RewardCount(std::move(rewardCount)) {}

std::unique_ptr<AchievementConfigItem> AchievementConfigItem::DeserializeAchievementConfigItem(
    const nlohmann::json& node) {
  // An error from the constructor passes through to the caller; the result is never null.
  return std::make_unique<AchievementConfigItem>(node);
}

std::string AchievementConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Name:";
  s += m_Name;
  s += ',';
  s += "Level:";
  s += std::to_string(m_Level);
  s += ',';
  s += "Des:";
  s += m_Des;
  s += ',';
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "Value:";
  s += std::to_string(m_Value);
  s += ',';
  s += "Param:";
  s += std::to_string(m_Param);
  s += ',';
  s += "RewardItem:";
  s += ConfigReader::Text(m_RewardItem);
  s += ',';
  s += "RewardCount:";
  s += ConfigReader::Text(m_RewardCount);
  // Every field ends with a comma, the last one too, so the text closes with ",}" and is not JSON.
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
