#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "shopdiamondconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class ShopDiamondConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 275162483;  // TypeIdOf("ShopDiamondConfigItem")
  static constexpr const char* FILE_NAME = "shopdiamondconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit ShopDiamondConfigItem(const nlohmann::json& node);
  ShopDiamondConfigItem(int32_t id, std::string productId, int32_t diamond, std::string money, std::string icon);

  static std::unique_ptr<ShopDiamondConfigItem> DeserializeShopDiamondConfigItem(const nlohmann::json& node);
  static std::unique_ptr<ShopDiamondConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeShopDiamondConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  const std::string& ProductId() const { return m_ProductId; }
  int32_t Diamond() const { return m_Diamond; }
  const std::string& Money() const { return m_Money; }
  const std::string& Icon() const { return m_Icon; }

 private:
  int32_t m_Id{};
  std::string m_ProductId;
  int32_t m_Diamond{};
  std::string m_Money;
  std::string m_Icon;
};

}  // namespace cfg
