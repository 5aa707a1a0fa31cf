/*
 * Turns one JSON row into a box record and prints a record as text. Both constructors fill the
 * same eight fields, one from JSON keys and one from ready values.
 */
#include "data/config/BoxConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// Members are initialised in the order the header declares them, which is also the order written
// here, so with several bad keys the first in this list is the one reported.
BoxConfigItem::BoxConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Name(ConfigReader::ReadString(node, "name")),
      m_Type(ConfigReader::ReadInt(node, "type")),
      m_Duration(ConfigReader::ReadInt(node, "duration")),
      m_Piece(ConfigReader::ReadInt(node, "piece")),
      m_PieceRange(ConfigReader::ReadIntArray(node, "pieceRange")),
      m_Coin(ConfigReader::ReadInt(node, "coin")),
      m_Diamond(ConfigReader::ReadInt(node, "diamond")) {}

// Values are stored as given: no range check on the numbers and no length check on pieceRange.
BoxConfigItem::BoxConfigItem(int32_t id, std::string name, int32_t type, int32_t duration, int32_t piece,
                             std::vector<int32_t> pieceRange, int32_t coin, int32_t diamond)
    : m_Id(id),
      m_Name(std::move(name)),
      m_Type(type),
      m_Duration(duration),
      m_Piece(piece),
      m_PieceRange(std::move(pieceRange)),
      m_Coin(coin),
      m_Diamond(diamond) {}

// The caller owns the new record; a row that cannot be read raises instead of giving null.
std::unique_ptr<BoxConfigItem> BoxConfigItem::DeserializeBoxConfigItem(const nlohmann::json& node) {
  return std::make_unique<BoxConfigItem>(node);
}

std::string BoxConfigItem::ToString() const {
  // A record with id 3 and name "a" starts as "{ Id:3,Name:a,Type:". Strings are written without
  // quotes or escapes, so a comma inside a name looks like a field break.
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Name:";
  s += m_Name;
  s += ',';
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "Duration:";
  s += std::to_string(m_Duration);
  s += ',';
  s += "Piece:";
  s += std::to_string(m_Piece);
  s += ',';
  s += "PieceRange:";
  s += ConfigReader::Text(m_PieceRange);
  s += ',';
  s += "Coin:";
  s += std::to_string(m_Coin);
  s += ',';
  s += "Diamond:";
  s += std::to_string(m_Diamond);
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
