#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "onlineconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class OnlineConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 176573512;  // TypeIdOf("OnlineConfigItem")
  static constexpr const char* FILE_NAME = "onlineconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit OnlineConfigItem(const nlohmann::json& node);
  OnlineConfigItem(int32_t id, int32_t time, int32_t reward, int32_t rewardCount);

  static std::unique_ptr<OnlineConfigItem> DeserializeOnlineConfigItem(const nlohmann::json& node);
  static std::unique_ptr<OnlineConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeOnlineConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  int32_t Time() const { return m_Time; }
  int32_t Reward() const { return m_Reward; }
  int32_t RewardCount() const { return m_RewardCount; }

 private:
  int32_t m_Id{};
  int32_t m_Time{};
  int32_t m_Reward{};
  int32_t m_RewardCount{};
};

}  // namespace cfg
