#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "itemgroupconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class ItemGroupConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -774234719;  // TypeIdOf("ItemGroupConfigItem")
  static constexpr const char* FILE_NAME = "itemgroupconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit ItemGroupConfigItem(const nlohmann::json& node);
  ItemGroupConfigItem(int32_t id, std::string name, std::vector<int32_t> itemIds, std::vector<int32_t> itemCounts,
                      std::vector<int32_t> randoms, bool random, int32_t randomCount);

  static std::unique_ptr<ItemGroupConfigItem> DeserializeItemGroupConfigItem(const nlohmann::json& node);
  static std::unique_ptr<ItemGroupConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeItemGroupConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::string& Name() const { return m_Name; }
  const std::vector<int32_t>& ItemIds() const { return m_ItemIds; }
  const std::vector<int32_t>& ItemCounts() const { return m_ItemCounts; }
  const std::vector<int32_t>& Randoms() const { return m_Randoms; }
  bool Random() const { return m_Random; }
  int32_t RandomCount() const { return m_RandomCount; }

 private:
  int32_t m_Id{};
  std::string m_Name;
  std::vector<int32_t> m_ItemIds;
  std::vector<int32_t> m_ItemCounts;
  std::vector<int32_t> m_Randoms;
  bool m_Random{};
  int32_t m_RandomCount{};
};

}  // namespace cfg
