/*
 * Makes "petskillexchangeconfig" rows, each holding two integer lists and a single item id with
 * its count. The JSON constructor reads the lists independently of each other, and the value
 * constructor moves them in. Neither checks that the lists have equal length, so code that pairs
 * them by index depends on the data for that.
 */
#include "data/config/PetSkillExchangeConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

PetSkillExchangeConfigItem::PetSkillExchangeConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_ExchangeItemIds(ConfigReader::ReadIntArray(node, "exchangeItemIds")),
      m_ExchangeCounts(ConfigReader::ReadIntArray(node, "exchangeCounts")),
      m_GetItemId(ConfigReader::ReadInt(node, "getItemId")),
      m_GetCount(ConfigReader::ReadInt(node, "getCount")) {}

// The two lists sit side by side with the same type; swapping them compiles and silently exchanges
// ids with counts.
PetSkillExchangeConfigItem::PetSkillExchangeConfigItem(int32_t id, std::vector<int32_t> exchangeItemIds,
                                                       std::vector<int32_t> exchangeCounts, int32_t getItemId,
                                                       int32_t getCount)
    : m_Id(id),
      m_ExchangeItemIds(std::move(exchangeItemIds)),
      m_ExchangeCounts(std::move(exchangeCounts)),
      m_GetItemId(getItemId),
      m_GetCount(getCount) {}

std::unique_ptr<PetSkillExchangeConfigItem> PetSkillExchangeConfigItem::DeserializePetSkillExchangeConfigItem(
    const nlohmann::json& node) {
  return std::make_unique<PetSkillExchangeConfigItem>(node);
}

// Lists are turned into text by ConfigReader::Text and plain integers by std::to_string, so a
// change to Text also changes this output.
std::string PetSkillExchangeConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "ExchangeItemIds:";
  s += ConfigReader::Text(m_ExchangeItemIds);
  s += ',';
  s += "ExchangeCounts:";
  s += ConfigReader::Text(m_ExchangeCounts);
  s += ',';
  s += "GetItemId:";
  s += std::to_string(m_GetItemId);
  s += ',';
  s += "GetCount:";
  s += std::to_string(m_GetCount);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
