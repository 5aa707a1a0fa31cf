#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "petskillconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class PetSkillConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -1944963161;  // TypeIdOf("PetSkillConfigItem")
  static constexpr const char* FILE_NAME = "petskillconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit PetSkillConfigItem(const nlohmann::json& node);
  PetSkillConfigItem(int32_t id, int32_t type, int32_t itemId, int32_t interval, int32_t count, std::string des);

  static std::unique_ptr<PetSkillConfigItem> DeserializePetSkillConfigItem(const nlohmann::json& node);
  static std::unique_ptr<PetSkillConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializePetSkillConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  int32_t Type() const { return m_Type; }
  int32_t ItemId() const { return m_ItemId; }
  int32_t Interval() const { return m_Interval; }
  int32_t Count() const { return m_Count; }
  const std::string& Des() const { return m_Des; }

 private:
  int32_t m_Id{};
  int32_t m_Type{};
  int32_t m_ItemId{};
  int32_t m_Interval{};
  int32_t m_Count{};
  std::string m_Des;
};

}  // namespace cfg
