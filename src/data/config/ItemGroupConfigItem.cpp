/*
 * Creates one row of "itemgroupconfig", whose three number lists, flag and count are read from
 * JSON or handed over ready made, and prints it. The lists are stored as they come: their lengths
 * are not compared here, so code that pairs them by index depends on the content.
 */
#include "data/config/ItemGroupConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// The keys randoms and random differ by one letter but hold different kinds: the first is a list
// of numbers, the second a single flag.
ItemGroupConfigItem::ItemGroupConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Name(ConfigReader::ReadString(node, "name")),
      m_ItemIds(ConfigReader::ReadIntArray(node, "itemIds")),
      m_ItemCounts(ConfigReader::ReadIntArray(node, "itemCounts")),
      m_Randoms(ConfigReader::ReadIntArray(node, "randoms")),
      m_Random(ConfigReader::ReadBool(node, "random")),
      m_RandomCount(ConfigReader::ReadInt(node, "randomCount")) {}

// Three lists of the same type stand side by side, so only their order tells ids, counts and
// randoms apart.
ItemGroupConfigItem::ItemGroupConfigItem(int32_t id, std::string name, std::vector<int32_t> itemIds,
                                         std::vector<int32_t> itemCounts, std::vector<int32_t> randoms, bool random,
                                         int32_t randomCount)
    : m_Id(id),
      m_Name(std::move(name)),
      m_ItemIds(std::move(itemIds)),
      m_ItemCounts(std::move(itemCounts)),
      m_Randoms(std::move(randoms)),
      m_Random(random),
      m_RandomCount(randomCount) {}

std::unique_ptr<ItemGroupConfigItem> ItemGroupConfigItem::DeserializeItemGroupConfigItem(const nlohmann::json& node) {
  return std::make_unique<ItemGroupConfigItem>(node);
}

std::string ItemGroupConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Name:";
  s += m_Name;
  s += ',';
  s += "ItemIds:";
  s += ConfigReader::Text(m_ItemIds);
  s += ',';
  s += "ItemCounts:";
  s += ConfigReader::Text(m_ItemCounts);
  s += ',';
  s += "Randoms:";
  s += ConfigReader::Text(m_Randoms);
  s += ',';
  s += "Random:";
  // Passes through ConfigReader::Text because std::to_string would promote the flag to int and
  // print 0 or 1.
  s += ConfigReader::Text(m_Random);
  s += ',';
  s += "RandomCount:";
  s += std::to_string(m_RandomCount);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
