#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "signconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class SignConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -910082254;  // TypeIdOf("SignConfigItem")
  static constexpr const char* FILE_NAME = "signconfig";
  static constexpr const char* KEY_NAME = "day";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit SignConfigItem(const nlohmann::json& node);
  SignConfigItem(int32_t day, int32_t type, int32_t rewardId, int32_t value, int32_t midNight, int32_t night);

  static std::unique_ptr<SignConfigItem> DeserializeSignConfigItem(const nlohmann::json& node);
  static std::unique_ptr<SignConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeSignConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Day; }

  int32_t Day() const { return m_Day; }
  int32_t Type() const { return m_Type; }
  int32_t RewardId() const { return m_RewardId; }
  int32_t Value() const { return m_Value; }
  int32_t MidNight() const { return m_MidNight; }
  int32_t Night() const { return m_Night; }

 private:
  int32_t m_Day{};
  int32_t m_Type{};
  int32_t m_RewardId{};
  int32_t m_Value{};
  int32_t m_MidNight{};
  int32_t m_Night{};
};

}  // namespace cfg
