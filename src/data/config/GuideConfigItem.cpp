/*
 * Builds one row of "guideconfig" and prints it. A JSON object goes through the factory to the
 * reading constructor, which pulls each field out with ConfigReader, while the second constructor
 * takes ready values and does no reading. Either way the row is complete once constructed, and
 * ToString only reads it.
 */
#include "data/config/GuideConfigItem.h"

// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.

#include <nlohmann/json.hpp>

#include "data/config/ConfigReader.h"

namespace cfg {

// The members are initialised in the order the header declares them, not the order written here,
// so keep both lists alike. An exception from any read leaves no row behind.
GuideConfigItem::GuideConfigItem(const nlohmann::json& node)
    : m_Id(ConfigReader::ReadInt(node, "id")),
      m_Info(ConfigReader::ReadString(node, "info")),
      m_Level(ConfigReader::ReadInt(node, "level")),
      m_Type(ConfigReader::ReadInt(node, "type")),
      m_View(ConfigReader::ReadString(node, "view")),
      m_GuideView(ConfigReader::ReadString(node, "guideView")),
      m_Position(ConfigReader::ReadIntArray(node, "position")),
      m_GuideNode(ConfigReader::ReadString(node, "guideNode")),
      m_GuideBtn(ConfigReader::ReadString(node, "guideBtn")),
      m_Arg(ConfigReader::ReadInt(node, "arg")),
      m_Content(ConfigReader::ReadString(node, "content")),
      m_Next(ConfigReader::ReadInt(node, "next")),
      m_OnComplete(ConfigReader::ReadString(node, "onComplete")) {}

// Neighbours of one type, such as level and type or guideNode and guideBtn, can be swapped without
// a compile error, so check the argument order. Text and list parameters are taken by value and
// then moved into the row.
GuideConfigItem::GuideConfigItem(int32_t id, std::string info, int32_t level, int32_t type, std::string view,
                                 std::string guideView, std::vector<int32_t> position, std::string guideNode,
                                 std::string guideBtn, int32_t arg, std::string content, int32_t next,
                                 std::string onComplete)
    : m_Id(id),
      m_Info(std::move(info)),
      m_Level(level),
      m_Type(type),
      m_View(std::move(view)),
      m_GuideView(std::move(guideView)),
      m_Position(std::move(position)),
      m_GuideNode(std::move(guideNode)),
      m_GuideBtn(std::move(guideBtn)),
      m_Arg(arg),
      m_Content(std::move(content)),
      m_Next(next),
      m_OnComplete(std::move(onComplete)) {}

std::unique_ptr<GuideConfigItem> GuideConfigItem::DeserializeGuideConfigItem(const nlohmann::json& node) {
  return std::make_unique<GuideConfigItem>(node);
}

// Texts are appended as they are, without quotes or escaping, so a comma inside Content looks like
// a field separator.
std::string GuideConfigItem::ToString() const {
  std::string s = "{ ";
  s += "Id:";
  s += std::to_string(m_Id);
  s += ',';
  s += "Info:";
  s += m_Info;
  s += ',';
  s += "Level:";
  s += std::to_string(m_Level);
  s += ',';
  s += "Type:";
  s += std::to_string(m_Type);
  s += ',';
  s += "View:";
  s += m_View;
  s += ',';
  s += "GuideView:";
  s += m_GuideView;
  s += ',';
  s += "Position:";
  // std::to_string has no overload for a vector, so the list goes through ConfigReader::Text.
  s += ConfigReader::Text(m_Position);
  s += ',';
  s += "GuideNode:";
  s += m_GuideNode;
  s += ',';
  s += "GuideBtn:";
  s += m_GuideBtn;
  s += ',';
  s += "Arg:";
  s += std::to_string(m_Arg);
  s += ',';
  s += "Content:";
  s += m_Content;
  s += ',';
  s += "Next:";
  s += std::to_string(m_Next);
  s += ',';
  s += "OnComplete:";
  s += m_OnComplete;
  s += ',';
  s += '}';
  return s;
}

}  // namespace cfg
