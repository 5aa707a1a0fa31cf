/*
 * Turns one JSON row into a bubble skill record and prints a record as text. The JSON constructor
 * does the reading, the static factory wraps it in a unique pointer, and ToString lists the fields
 * in the order they are declared.
 */
#include "data/config/BubbleSkillConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// Each field needs its key in the row, including the two exchange lists. The key, the member and
// its type must change together with the value constructor, ToString and the header.
BubbleSkillConfigItem::BubbleSkillConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_SkillIcon(ConfigReader::ReadString(node, "skillIcon")),
      m_Icon(ConfigReader::ReadString(node, "icon")),
      m_BubbleType(ConfigReader::ReadInt(node, "bubbleType")),
      m_Level(ConfigReader::ReadInt(node, "level")),
      m_GuideId(ConfigReader::ReadInt(node, "guideId")),
      m_Energy(ConfigReader::ReadInt(node, "energy")),
      m_Max(ConfigReader::ReadInt(node, "max")),
      m_Des(ConfigReader::ReadString(node, "des")),
      m_Name(ConfigReader::ReadString(node, "name")),
      m_ExchangeItems(ConfigReader::ReadIntArray(node, "exchangeItems")),
      m_ExchangeCounts(ConfigReader::ReadIntArray(node, "exchangeCounts")) {}

// Takes the fields in declaration order. Several neighbours share a type, such as skillIcon and
// icon or level and guideId, so swapped arguments still compile and end up in the wrong fields.
BubbleSkillConfigItem::BubbleSkillConfigItem(int32_t id, std::string skillIcon, std::string icon, int32_t bubbleType,
                                             int32_t level, int32_t guideId, int32_t energy, int32_t max,
                                             std::string des, std::string name, std::vector<int32_t> exchangeItems,
                                             std::vector<int32_t> exchangeCounts)
    : m_Id(id),
      m_SkillIcon(std::move(skillIcon)),
      m_Icon(std::move(icon)),
      m_BubbleType(bubbleType),
      m_Level(level),
      m_GuideId(guideId),
      m_Energy(energy),
      m_Max(max),
      m_Des(std::move(des)),
      m_Name(std::move(name)),
      m_ExchangeItems(std::move(exchangeItems)),
      m_ExchangeCounts(std::move(exchangeCounts)) {}

std::unique_ptr<BubbleSkillConfigItem> BubbleSkillConfigItem::DeserializeBubbleSkillConfigItem(
    const nlohmann::json& node) {
  // If the constructor raises, make_unique frees the memory and the error goes on to the caller.
  return std::make_unique<BubbleSkillConfigItem>(node);
}

std::string BubbleSkillConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "SkillIcon:";
  s += m_SkillIcon;
  s += ',';
  s += "Icon:";
  s += m_Icon;
  s += ',';
  s += "BubbleType:";
  s += std::to_string(m_BubbleType);
  s += ',';
  s += "Level:";
  s += std::to_string(m_Level);
  s += ',';
  s += "GuideId:";
  s += std::to_string(m_GuideId);
  s += ',';
  s += "Energy:";
  s += std::to_string(m_Energy);
  s += ',';
  s += "Max:";
  s += std::to_string(m_Max);
  s += ',';
  s += "Des:";
  s += m_Des;
  s += ',';
  s += "Name:";
  s += m_Name;
  s += ',';
  s += "ExchangeItems:";
  // Lists go through ConfigReader::Text because std::to_string takes only numbers; the plain
  // strings above are appended as they are.
  s += ConfigReader::Text(m_ExchangeItems);
  s += ',';
  s += "ExchangeCounts:";
  s += ConfigReader::Text(m_ExchangeCounts);
  s += ',';
  // Follows the comma of the last field, so the text ends in ",}".
  s += '}';
  return s;
}

}  // namespace cfg
