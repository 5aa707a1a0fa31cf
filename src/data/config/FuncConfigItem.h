#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "funcconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class FuncConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 1336551289;  // TypeIdOf("FuncConfigItem")
  static constexpr const char* FILE_NAME = "funcconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit FuncConfigItem(const nlohmann::json& node);
  FuncConfigItem(int32_t id, std::string name, std::string res, std::string view, std::string node);

  static std::unique_ptr<FuncConfigItem> DeserializeFuncConfigItem(const nlohmann::json& node);
  static std::unique_ptr<FuncConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeFuncConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::string& Name() const { return m_Name; }
  const std::string& Res() const { return m_Res; }
  const std::string& View() const { return m_View; }
  const std::string& Node() const { return m_Node; }

 private:
  int32_t m_Id{};
  std::string m_Name;
  std::string m_Res;
  std::string m_View;
  std::string m_Node;
};

}  // namespace cfg
