/*
 * Turns one JSON object of "funcconfig" into an immutable-by-interface row, or builds the same row
 * from ready values, and can print it back as text.
 */
#include "data/config/FuncConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// Fields are read in their declaration order, so if several keys are bad, the error comes from the
// first.
FuncConfigItem::FuncConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Name(ConfigReader::ReadString(node, "name")),
      m_Res(ConfigReader::ReadString(node, "res")),
      m_View(ConfigReader::ReadString(node, "view")),
      m_Node(ConfigReader::ReadString(node, "node")) {}

FuncConfigItem::FuncConfigItem(int32_t id, std::string name, std::string res, std::string view, std::string node)
    : m_Id(id), m_Name(std::move(name)), m_Res(std::move(res)), m_View(std::move(view)), m_Node(std::move(node)) {}

std::unique_ptr<FuncConfigItem> FuncConfigItem::DeserializeFuncConfigItem(const nlohmann::json& node) {
  return std::make_unique<FuncConfigItem>(node);
}

// Id 700002 named Shop, with the other texts empty, gives "{
// Id:700002,Name:Shop,Res:,View:,Node:,}".
std::string FuncConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Name:";
  s += m_Name;
  s += ',';
  s += "Res:";
  s += m_Res;
  s += ',';
  s += "View:";
  s += m_View;
  s += ',';
  s += "Node:";
  s += m_Node;
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
