/*
 * Loads one "petlevelconfig" row, four integers, from JSON or from direct arguments, and renders
 * it as text.
 */
#include "data/config/PetLevelConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

PetLevelConfigItem::PetLevelConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Food(ConfigReader::ReadInt(node, "food")),
      m_Attr(ConfigReader::ReadInt(node, "attr")),
      m_QualityLevel(ConfigReader::ReadInt(node, "qualityLevel")) {}

// All four parameters share one type, so the compiler won't notice swapped arguments; keep to the
// order id, food, attr, qualityLevel.
PetLevelConfigItem::PetLevelConfigItem(int32_t id, int32_t food, int32_t attr, int32_t qualityLevel)
    : m_Id(id), m_Food(food), m_Attr(attr), m_QualityLevel(qualityLevel) {}

std::unique_ptr<PetLevelConfigItem> PetLevelConfigItem::DeserializePetLevelConfigItem(const nlohmann::json& node) {
  return std::make_unique<PetLevelConfigItem>(node);
}

// For the values 2, 50, 7 and 1 the result is "{ Id:2,Food:50,Attr:7,QualityLevel:1,}", with a
// space only after the opening brace.
std::string PetLevelConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Food:";
  s += std::to_string(m_Food);
  s += ',';
  s += "Attr:";
  s += std::to_string(m_Attr);
  s += ',';
  s += "QualityLevel:";
  s += std::to_string(m_QualityLevel);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
