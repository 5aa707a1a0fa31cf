/*
 * Declares the record for one "petconfig" row: built once from JSON or from ready values, then
 * read through const getters. No setter exists, so the fields change only if a whole record is
 * assigned over. The static names and the type id can be read without an instance.
 */
#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "petconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class PetConfigItem final : public ConfigRecord {
 public:
  // GetTypeId returns this same number, so code holding only a ConfigRecord can compare it with
  // PetConfigItem::ID.
  static constexpr int32_t ID = -1308220460;  // TypeIdOf("PetConfigItem")
  static constexpr const char* FILE_NAME = "petconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit PetConfigItem(const nlohmann::json& node);
  PetConfigItem(int32_t id, int32_t type, std::string name, std::string bigIcon, std::string smallIcon,
                std::string fullIcon, int32_t energy, int32_t skill, std::vector<int32_t> rewardItems,
                std::vector<int32_t> rewardCounts, int32_t level);

  static std::unique_ptr<PetConfigItem> DeserializePetConfigItem(const nlohmann::json& node);
  // Same name and shape in each record class here, so generic code can build a row without knowing
  // the longer name.
  static std::unique_ptr<PetConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializePetConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  // Must stay the field read from the JSON key that KEY_NAME gives.
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  int32_t Type() const { return m_Type; }
  // The reference points into this record and dies with it; copy the string to keep it longer.
  const std::string& Name() const { return m_Name; }
  const std::string& BigIcon() const { return m_BigIcon; }
  const std::string& SmallIcon() const { return m_SmallIcon; }
  const std::string& FullIcon() const { return m_FullIcon; }
  int32_t Energy() const { return m_Energy; }
  int32_t Skill() const { return m_Skill; }
  const std::vector<int32_t>& RewardItems() const { return m_RewardItems; }
  const std::vector<int32_t>& RewardCounts() const { return m_RewardCounts; }
  int32_t Level() const { return m_Level; }

 private:
  int32_t m_Id{};
  int32_t m_Type{};
  std::string m_Name;
  std::string m_BigIcon;
  std::string m_SmallIcon;
  std::string m_FullIcon;
  int32_t m_Energy{};
  int32_t m_Skill{};
  // Filled separately from m_RewardCounts, and neither constructor compares their lengths.
  std::vector<int32_t> m_RewardItems;
  std::vector<int32_t> m_RewardCounts;
  int32_t m_Level{};
};

}  // namespace cfg
