/*
 * Creates "petqualitylevelconfig" rows of seven integers. Loading goes from the factory through
 * the JSON constructor, and a failed read leaves no half-built record behind. The other
 * constructor stores its arguments unchanged, with no range check.
 */
#include "data/config/PetQualityLevelConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

PetQualityLevelConfigItem::PetQualityLevelConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Quality(ConfigReader::ReadInt(node, "quality")),
      m_Level(ConfigReader::ReadInt(node, "level")),
      m_Energy(ConfigReader::ReadInt(node, "energy")),
      m_Piece(ConfigReader::ReadInt(node, "piece")),
      m_Coin(ConfigReader::ReadInt(node, "coin")),
      m_NeedLevel(ConfigReader::ReadInt(node, "needLevel")) {}

// Seven int32_t in a row: a swapped pair such as piece and coin still compiles and only shows up
// as wrong data.
PetQualityLevelConfigItem::PetQualityLevelConfigItem(int32_t id, int32_t quality, int32_t level, int32_t energy,
                                                     int32_t piece, int32_t coin, int32_t needLevel)
    : m_Id(id),
      m_Quality(quality),
      m_Level(level),
      m_Energy(energy),
      m_Piece(piece),
      m_Coin(coin),
      m_NeedLevel(needLevel) {}

std::unique_ptr<PetQualityLevelConfigItem> PetQualityLevelConfigItem::DeserializePetQualityLevelConfigItem(
    const nlohmann::json& node) {
  return std::make_unique<PetQualityLevelConfigItem>(node);
}

// Labels are the member names without "m_", not the JSON keys, so "needLevel" prints as
// "NeedLevel". Values 5, 2, 3, 10, 20, 500 and 15 give "{
// Id:5,Quality:2,Level:3,Energy:10,Piece:20,Coin:500,NeedLevel:15,}".
std::string PetQualityLevelConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Quality:";
  s += std::to_string(m_Quality);
  s += ',';
  s += "Level:";
  s += std::to_string(m_Level);
  s += ',';
  s += "Energy:";
  s += std::to_string(m_Energy);
  s += ',';
  s += "Piece:";
  s += std::to_string(m_Piece);
  s += ',';
  s += "Coin:";
  s += std::to_string(m_Coin);
  s += ',';
  s += "NeedLevel:";
  s += std::to_string(m_NeedLevel);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
