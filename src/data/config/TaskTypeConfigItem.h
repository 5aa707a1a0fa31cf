#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "tasktypeconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class TaskTypeConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -1870963372;  // TypeIdOf("TaskTypeConfigItem")
  static constexpr const char* FILE_NAME = "tasktypeconfig";
  static constexpr const char* KEY_NAME = "type";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit TaskTypeConfigItem(const nlohmann::json& node);
  TaskTypeConfigItem(int32_t type, std::string des);

  static std::unique_ptr<TaskTypeConfigItem> DeserializeTaskTypeConfigItem(const nlohmann::json& node);
  static std::unique_ptr<TaskTypeConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeTaskTypeConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Type; }

  int32_t Type() const { return m_Type; }
  const std::string& Des() const { return m_Des; }

 private:
  int32_t m_Type{};
  std::string m_Des;
};

}  // namespace cfg
