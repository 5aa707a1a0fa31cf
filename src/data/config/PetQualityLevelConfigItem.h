#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "petqualitylevelconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class PetQualityLevelConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 995256569;  // TypeIdOf("PetQualityLevelConfigItem")
  static constexpr const char* FILE_NAME = "petqualitylevelconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit PetQualityLevelConfigItem(const nlohmann::json& node);
  PetQualityLevelConfigItem(int32_t id, int32_t quality, int32_t level, int32_t energy, int32_t piece, int32_t coin,
                            int32_t needLevel);

  static std::unique_ptr<PetQualityLevelConfigItem> DeserializePetQualityLevelConfigItem(const nlohmann::json& node);
  static std::unique_ptr<PetQualityLevelConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializePetQualityLevelConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  int32_t Quality() const { return m_Quality; }
  int32_t Level() const { return m_Level; }
  int32_t Energy() const { return m_Energy; }
  int32_t Piece() const { return m_Piece; }
  int32_t Coin() const { return m_Coin; }
  int32_t NeedLevel() const { return m_NeedLevel; }

 private:
  int32_t m_Id{};
  int32_t m_Quality{};
  int32_t m_Level{};
  int32_t m_Energy{};
  int32_t m_Piece{};
  int32_t m_Coin{};
  int32_t m_NeedLevel{};
};

}  // namespace cfg
