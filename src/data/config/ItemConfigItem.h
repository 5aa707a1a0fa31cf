#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "itemconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class ItemConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = -1838110456;  // TypeIdOf("ItemConfigItem")
  static constexpr const char* FILE_NAME = "itemconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit ItemConfigItem(const nlohmann::json& node);
  ItemConfigItem(int32_t id, std::string name, int32_t type, int32_t param, int32_t param1, int32_t param2,
                 int32_t count, int32_t itemGroup, std::string icon);

  static std::unique_ptr<ItemConfigItem> DeserializeItemConfigItem(const nlohmann::json& node);
  static std::unique_ptr<ItemConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeItemConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::string& Name() const { return m_Name; }
  int32_t Type() const { return m_Type; }
  int32_t Param() const { return m_Param; }
  int32_t Param1() const { return m_Param1; }
  int32_t Param2() const { return m_Param2; }
  int32_t Count() const { return m_Count; }
  int32_t ItemGroup() const { return m_ItemGroup; }
  const std::string& Icon() const { return m_Icon; }

 private:
  int32_t m_Id{};
  std::string m_Name;
  int32_t m_Type{};
  int32_t m_Param{};
  int32_t m_Param1{};
  int32_t m_Param2{};
  int32_t m_Count{};
  int32_t m_ItemGroup{};
  std::string m_Icon;
};

}  // namespace cfg
