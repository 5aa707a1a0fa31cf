#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "taskconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class TaskConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -718504710;  // TypeIdOf("TaskConfigItem")
  static constexpr const char* FILE_NAME = "taskconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit TaskConfigItem(const nlohmann::json& node);
  TaskConfigItem(int32_t id, std::string taskName, int32_t level, std::string des, std::vector<int32_t> types,
                 std::vector<int32_t> values, int32_t param, std::vector<int32_t> rewardItem,
                 std::vector<int32_t> rewardCount);

  static std::unique_ptr<TaskConfigItem> DeserializeTaskConfigItem(const nlohmann::json& node);
  static std::unique_ptr<TaskConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeTaskConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::string& TaskName() const { return m_TaskName; }
  int32_t Level() const { return m_Level; }
  const std::string& Des() const { return m_Des; }
  const std::vector<int32_t>& Types() const { return m_Types; }
  const std::vector<int32_t>& Values() const { return m_Values; }
  int32_t Param() const { return m_Param; }
  const std::vector<int32_t>& RewardItem() const { return m_RewardItem; }
  const std::vector<int32_t>& RewardCount() const { return m_RewardCount; }

 private:
  int32_t m_Id{};
  std::string m_TaskName;
  int32_t m_Level{};
  std::string m_Des;
  std::vector<int32_t> m_Types;
  std::vector<int32_t> m_Values;
  int32_t m_Param{};
  std::vector<int32_t> m_RewardItem;
  std::vector<int32_t> m_RewardCount;
};

}  // namespace cfg
