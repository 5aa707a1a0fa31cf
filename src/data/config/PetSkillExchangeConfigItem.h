#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "petskillexchangeconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class PetSkillExchangeConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -227524566;  // TypeIdOf("PetSkillExchangeConfigItem")
  static constexpr const char* FILE_NAME = "petskillexchangeconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit PetSkillExchangeConfigItem(const nlohmann::json& node);
  PetSkillExchangeConfigItem(int32_t id, std::vector<int32_t> exchangeItemIds, std::vector<int32_t> exchangeCounts,
                             int32_t getItemId, int32_t getCount);

  static std::unique_ptr<PetSkillExchangeConfigItem> DeserializePetSkillExchangeConfigItem(const nlohmann::json& node);
  static std::unique_ptr<PetSkillExchangeConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializePetSkillExchangeConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::vector<int32_t>& ExchangeItemIds() const { return m_ExchangeItemIds; }
  const std::vector<int32_t>& ExchangeCounts() const { return m_ExchangeCounts; }
  int32_t GetItemId() const { return m_GetItemId; }
  int32_t GetCount() const { return m_GetCount; }

 private:
  int32_t m_Id{};
  std::vector<int32_t> m_ExchangeItemIds;
  std::vector<int32_t> m_ExchangeCounts;
  int32_t m_GetItemId{};
  int32_t m_GetCount{};
};

}  // namespace cfg
