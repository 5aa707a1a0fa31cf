/*
 * Reads one "petskillconfig" row, five integers and a text, from JSON or takes it from ready
 * values, and formats it for printing.
 */
#include "data/config/PetSkillConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

PetSkillConfigItem::PetSkillConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Type(ConfigReader::ReadInt(node, "type")),
      m_ItemId(ConfigReader::ReadInt(node, "itemId")),
      m_Interval(ConfigReader::ReadInt(node, "interval")),
      m_Count(ConfigReader::ReadInt(node, "count")),
      m_Des(ConfigReader::ReadString(node, "des")) {}

// The text is a by-value parameter that gets moved into m_Des, so an argument passed with
// std::move isn't copied.
PetSkillConfigItem::PetSkillConfigItem(int32_t id, int32_t type, int32_t itemId, int32_t interval, int32_t count,
                                       std::string des)
    : m_Id(id), m_Type(type), m_ItemId(itemId), m_Interval(interval), m_Count(count), m_Des(std::move(des)) {}

// Ownership passes to the caller through the unique_ptr; a null result never occurs, since failure
// arrives as an exception.
std::unique_ptr<PetSkillConfigItem> PetSkillConfigItem::DeserializePetSkillConfigItem(const nlohmann::json& node) {
  return std::make_unique<PetSkillConfigItem>(node);
}

std::string PetSkillConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "ItemId:";
  s += std::to_string(m_ItemId);
  s += ',';
  s += "Interval:";
  s += std::to_string(m_Interval);
  s += ',';
  s += "Count:";
  s += std::to_string(m_Count);
  s += ',';
  s += "Des:";
  // Appended as it stands; an empty text leaves "Des:," in the output.
  s += m_Des;
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
