#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "mapconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class MapConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 1948495825;  // TypeIdOf("MapConfigItem")
  static constexpr const char* FILE_NAME = "mapconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit MapConfigItem(const nlohmann::json& node);
  MapConfigItem(int32_t id, int32_t level, std::string name, std::string icon, int32_t unlockItem,
                int32_t unlockItemCount);

  static std::unique_ptr<MapConfigItem> DeserializeMapConfigItem(const nlohmann::json& node);
  static std::unique_ptr<MapConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeMapConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  int32_t Level() const { return m_Level; }
  const std::string& Name() const { return m_Name; }
  const std::string& Icon() const { return m_Icon; }
  int32_t UnlockItem() const { return m_UnlockItem; }
  int32_t UnlockItemCount() const { return m_UnlockItemCount; }

 private:
  int32_t m_Id{};
  int32_t m_Level{};
  std::string m_Name;
  std::string m_Icon;
  int32_t m_UnlockItem{};
  int32_t m_UnlockItemCount{};
};

}  // namespace cfg
