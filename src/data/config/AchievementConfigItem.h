#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "achievementconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class AchievementConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -423703068;  // TypeIdOf("AchievementConfigItem")
  static constexpr const char* FILE_NAME = "achievementconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit AchievementConfigItem(const nlohmann::json& node);
  AchievementConfigItem(int32_t id, std::string name, int32_t level, std::string des, int32_t type, int32_t value,
                        int32_t param, std::vector<int32_t> rewardItem, std::vector<int32_t> rewardCount);

  static std::unique_ptr<AchievementConfigItem> DeserializeAchievementConfigItem(const nlohmann::json& node);
  static std::unique_ptr<AchievementConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeAchievementConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::string& Name() const { return m_Name; }
  int32_t Level() const { return m_Level; }
  const std::string& Des() const { return m_Des; }
  int32_t Type() const { return m_Type; }
  int32_t Value() const { return m_Value; }
  int32_t Param() const { return m_Param; }
  const std::vector<int32_t>& RewardItem() const { return m_RewardItem; }
  const std::vector<int32_t>& RewardCount() const { return m_RewardCount; }

 private:
  int32_t m_Id{};
  std::string m_Name;
  int32_t m_Level{};
  std::string m_Des;
  int32_t m_Type{};
  int32_t m_Value{};
  int32_t m_Param{};
  std::vector<int32_t> m_RewardItem;
  std::vector<int32_t> m_RewardCount;
};

}  // namespace cfg
