/*
 * Creates one row of "levelstarconfig", a star number with its reward lists, from JSON or from
 * ready values, and prints it.
 */
#include "data/config/LevelStarConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// Each reward list is read on its own, so a row with two items and one count is still built as
// long as both are lists of numbers.
LevelStarConfigItem::LevelStarConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Star(ConfigReader::ReadInt(node, "star")),
      m_RewardItems(ConfigReader::ReadIntArray(node, "rewardItems")),
      m_RewardCounts(ConfigReader::ReadIntArray(node, "rewardCounts")) {}

LevelStarConfigItem::LevelStarConfigItem(int32_t id, int32_t star, std::vector<int32_t> rewardItems,
                                         std::vector<int32_t> rewardCounts)
    : m_Id(id), m_Star(star), m_RewardItems(std::move(rewardItems)), m_RewardCounts(std::move(rewardCounts)) {}

// If a read throws, make_unique frees the memory and the exception goes on to the caller, so a
// null pointer is never returned.
std::unique_ptr<LevelStarConfigItem> LevelStarConfigItem::DeserializeLevelStarConfigItem(const nlohmann::json& node) {
  return std::make_unique<LevelStarConfigItem>(node);
}

std::string LevelStarConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Star:";
  s += std::to_string(m_Star);
  s += ',';
  s += "RewardItems:";
  s += ConfigReader::Text(m_RewardItems);
  s += ',';
  s += "RewardCounts:";
  s += ConfigReader::Text(m_RewardCounts);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
