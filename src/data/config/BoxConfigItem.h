#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "boxconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class BoxConfigItem final : public ConfigRecord {
 public:
  static constexpr int32_t ID = 1197410688;  // TypeIdOf("BoxConfigItem")
  static constexpr const char* FILE_NAME = "boxconfig";
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit BoxConfigItem(const nlohmann::json& node);
  BoxConfigItem(int32_t id, std::string name, int32_t type, int32_t duration, int32_t piece,
                std::vector<int32_t> pieceRange, int32_t coin, int32_t diamond);

  static std::unique_ptr<BoxConfigItem> DeserializeBoxConfigItem(const nlohmann::json& node);
  static std::unique_ptr<BoxConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeBoxConfigItem(node);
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
  int32_t Duration() const { return m_Duration; }
  int32_t Piece() const { return m_Piece; }
  const std::vector<int32_t>& PieceRange() const { return m_PieceRange; }
  int32_t Coin() const { return m_Coin; }
  int32_t Diamond() const { return m_Diamond; }

 private:
  int32_t m_Id{};
  std::string m_Name;
  int32_t m_Type{};
  int32_t m_Duration{};
  int32_t m_Piece{};
  std::vector<int32_t> m_PieceRange;
  int32_t m_Coin{};
  int32_t m_Diamond{};
};

}  // namespace cfg
