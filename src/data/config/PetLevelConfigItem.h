#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "petlevelconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class PetLevelConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -1297390310;  // TypeIdOf("PetLevelConfigItem")
  static constexpr const char* FILE_NAME = "petlevelconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit PetLevelConfigItem(const nlohmann::json& node);
  PetLevelConfigItem(int32_t id, int32_t food, int32_t attr, int32_t qualityLevel);

  static std::unique_ptr<PetLevelConfigItem> DeserializePetLevelConfigItem(const nlohmann::json& node);
  static std::unique_ptr<PetLevelConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializePetLevelConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  int32_t Food() const { return m_Food; }
  int32_t Attr() const { return m_Attr; }
  int32_t QualityLevel() const { return m_QualityLevel; }

 private:
  int32_t m_Id{};
  int32_t m_Food{};
  int32_t m_Attr{};
  int32_t m_QualityLevel{};
};

}  // namespace cfg
