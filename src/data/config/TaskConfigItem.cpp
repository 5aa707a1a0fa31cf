/*
 * Turns one JSON row into a record with four integer lists, and prints it as one line of text.
 * Both constructors fill the same nine fields, one from JSON and one from ready values. The record
 * copies what it needs, so the JSON tree may be dropped afterwards.
 */
#include "data/config/TaskConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// The lists are read one by one and their lengths are not compared, neither types with values nor
// rewardItem with rewardCount. Code that walks two of them by one index must check both sizes.
TaskConfigItem::TaskConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_TaskName(ConfigReader::ReadString(node, "taskName")),
      m_Level(ConfigReader::ReadInt(node, "level")),
      m_Des(ConfigReader::ReadString(node, "des")),
      m_Types(ConfigReader::ReadIntArray(node, "types")),
      m_Values(ConfigReader::ReadIntArray(node, "values")),
      m_Param(ConfigReader::ReadInt(node, "param")),
      m_RewardItem(ConfigReader::ReadIntArray(node, "rewardItem")),
      m_RewardCount(ConfigReader::ReadIntArray(node, "rewardCount")) {}

// Stores the values as given, with none of the key and kind checks that the JSON constructor
// makes.
TaskConfigItem::TaskConfigItem(int32_t id, std::string taskName, int32_t level, std::string des,
                               std::vector<int32_t> types, std::vector<int32_t> values, int32_t param,
                               std::vector<int32_t> rewardItem, std::vector<int32_t> rewardCount)
    : m_Id(id),
      m_TaskName(std::move(taskName)),
      m_Level(level),
      m_Des(std::move(des)),
      m_Types(std::move(types)),
      m_Values(std::move(values)),
      m_Param(param),
      m_RewardItem(std::move(rewardItem)),
      m_RewardCount(std::move(rewardCount)) {}

std::unique_ptr<TaskConfigItem> TaskConfigItem::DeserializeTaskConfigItem(const nlohmann::json& node) {
  return std::make_unique<TaskConfigItem>(node);
}

// The lists are formatted by ConfigReader::Text, while plain numbers use std::to_string.
std::string TaskConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "TaskName:";
  s += m_TaskName;
  s += ',';
  s += "Level:";
  s += std::to_string(m_Level);
  s += ',';
  s += "Des:";
  s += m_Des;
  s += ',';
  s += "Types:";
  s += ConfigReader::Text(m_Types);
  s += ',';
  s += "Values:";
  s += ConfigReader::Text(m_Values);
  s += ',';
  s += "Param:";
  s += std::to_string(m_Param);
  s += ',';
  s += "RewardItem:";
  s += ConfigReader::Text(m_RewardItem);
  s += ',';
  s += "RewardCount:";
  s += ConfigReader::Text(m_RewardCount);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
