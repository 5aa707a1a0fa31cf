#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "levelconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class LevelConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 1006083065;  // TypeIdOf("LevelConfigItem")
  static constexpr const char* FILE_NAME = "levelconfig";
  static constexpr const char* KEY_NAME = "level";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit LevelConfigItem(const nlohmann::json& node);
  LevelConfigItem(int32_t level, int32_t gift);

  static std::unique_ptr<LevelConfigItem> DeserializeLevelConfigItem(const nlohmann::json& node);
  static std::unique_ptr<LevelConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeLevelConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Level; }

  int32_t Level() const { return m_Level; }
  int32_t Gift() const { return m_Gift; }

 private:
  int32_t m_Level{};
  int32_t m_Gift{};
};

}  // namespace cfg
