#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "reddotconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class RedDotConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -1077998931;  // TypeIdOf("RedDotConfigItem")
  static constexpr const char* FILE_NAME = "reddotconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit RedDotConfigItem(const nlohmann::json& node);
  RedDotConfigItem(int32_t id, RedDotType type, RedDotType parent);

  static std::unique_ptr<RedDotConfigItem> DeserializeRedDotConfigItem(const nlohmann::json& node);
  static std::unique_ptr<RedDotConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeRedDotConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  RedDotType Type() const { return m_Type; }
  RedDotType Parent() const { return m_Parent; }

 private:
  int32_t m_Id{};
  RedDotType m_Type{RedDotType::None};
  RedDotType m_Parent{RedDotType::None};
};

}  // namespace cfg
