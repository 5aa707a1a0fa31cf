#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "levelstarconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class LevelStarConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -531079701;  // TypeIdOf("LevelStarConfigItem")
  static constexpr const char* FILE_NAME = "levelstarconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit LevelStarConfigItem(const nlohmann::json& node);
  LevelStarConfigItem(int32_t id, int32_t star, std::vector<int32_t> rewardItems, std::vector<int32_t> rewardCounts);

  static std::unique_ptr<LevelStarConfigItem> DeserializeLevelStarConfigItem(const nlohmann::json& node);
  static std::unique_ptr<LevelStarConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeLevelStarConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  int32_t Star() const { return m_Star; }
  const std::vector<int32_t>& RewardItems() const { return m_RewardItems; }
  const std::vector<int32_t>& RewardCounts() const { return m_RewardCounts; }

 private:
  int32_t m_Id{};
  int32_t m_Star{};
  std::vector<int32_t> m_RewardItems;
  std::vector<int32_t> m_RewardCounts;
};

}  // namespace cfg
