/*
 * Declares a row that holds its values by itself and offers them through read-only getters.
 * Deserialize passes a JSON object on to the named factory, which returns a heap-allocated row
 * owned by the caller. Resolve and TranslateText do nothing for this row, so it needs no further
 * step after construction.
 */
#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "guideconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class GuideConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 1643201905;  // TypeIdOf("GuideConfigItem")
  static constexpr const char* FILE_NAME = "guideconfig";
  // Names the column whose value Key() returns; change the two together.
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit GuideConfigItem(const nlohmann::json& node);
  GuideConfigItem(int32_t id, std::string info, int32_t level, int32_t type, std::string view, std::string guideView,
                  std::vector<int32_t> position, std::string guideNode, std::string guideBtn, int32_t arg,
                  std::string content, int32_t next, std::string onComplete);

  static std::unique_ptr<GuideConfigItem> DeserializeGuideConfigItem(const nlohmann::json& node);
  // Has the same name in the other row classes here, so code written against a row type need not
  // know the longer factory name.
  static std::unique_ptr<GuideConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeGuideConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::string& Info() const { return m_Info; }
  int32_t Level() const { return m_Level; }
  int32_t Type() const { return m_Type; }
  const std::string& View() const { return m_View; }
  const std::string& GuideView() const { return m_GuideView; }
  // Like the text getters, returns a reference into the row, which is valid only while the row
  // lives.
  const std::vector<int32_t>& Position() const { return m_Position; }
  const std::string& GuideNode() const { return m_GuideNode; }
  const std::string& GuideBtn() const { return m_GuideBtn; }
  int32_t Arg() const { return m_Arg; }
  const std::string& Content() const { return m_Content; }
  int32_t Next() const { return m_Next; }
  const std::string& OnComplete() const { return m_OnComplete; }

 private:
  // The order of these fields is also the order in which the JSON constructor reads its keys. The
  // braces set the numbers to zero if a constructor leaves them out.
  int32_t m_Id{};
  std::string m_Info;
  int32_t m_Level{};
  int32_t m_Type{};
  std::string m_View;
  std::string m_GuideView;
  std::vector<int32_t> m_Position;
  std::string m_GuideNode;
  std::string m_GuideBtn;
  int32_t m_Arg{};
  std::string m_Content;
  int32_t m_Next{};
  std::string m_OnComplete;
};

}  // namespace cfg
