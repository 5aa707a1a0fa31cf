/*
 * Builds one "onlineconfig" row from a JSON node or from four ready integers, and prints it as a
 * single line of text.
 */
#include "data/config/OnlineConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

OnlineConfigItem::OnlineConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Time(ConfigReader::ReadInt(node, "time")),
      m_Reward(ConfigReader::ReadInt(node, "reward")),
      m_RewardCount(ConfigReader::ReadInt(node, "rewardCount")) {}

OnlineConfigItem::OnlineConfigItem(int32_t id, int32_t time, int32_t reward, int32_t rewardCount)
    : m_Id(id), m_Time(time), m_Reward(reward), m_RewardCount(rewardCount) {}

std::unique_ptr<OnlineConfigItem> OnlineConfigItem::DeserializeOnlineConfigItem(const nlohmann::json& node) {
  // The caller owns the result. If a read throws, make_unique frees the storage and the exception
  // passes on.
  return std::make_unique<OnlineConfigItem>(node);
}

// A comma follows the last field too: 1, 60, 3 and 10 give "{
// Id:1,Time:60,Reward:3,RewardCount:10,}".
std::string OnlineConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Time:";
  s += std::to_string(m_Time);
  s += ',';
  s += "Reward:";
  s += std::to_string(m_Reward);
  s += ',';
  s += "RewardCount:";
  s += std::to_string(m_RewardCount);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
