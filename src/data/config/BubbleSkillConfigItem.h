/*
 * Declares the bubble skill record: values set once by a constructor and then read through
 * getters. Static constants name its type, table and key field, and Key gives the value it is
 * looked up by.
 */
#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// One row of the table "bubbleskillconfig".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/ConfigRecord.h"
#include "data/config/ConfigTableBase.h"
#include "data/config/RedDotType.h"

namespace cfg {

class BubbleSkillConfigItem final : public ConfigRecord {
 public:
  // Must differ from the ids of the other record types, because GetTypeId returns it as the mark
  // of this type.
  static constexpr int32_t ID = 856481882;  // TypeIdOf("BubbleSkillConfigItem")
  static constexpr const char* FILE_NAME = "bubbleskillconfig";
  // Names the JSON key that fills m_Id, the same field Key returns; the two must stay in step.
  static constexpr const char* KEY_NAME = "id";

  // Reads every field; a missing key or a wrong JSON kind raises ConfigFormatError.
  explicit BubbleSkillConfigItem(const nlohmann::json& node);
  BubbleSkillConfigItem(int32_t id, std::string skillIcon, std::string icon, int32_t bubbleType, int32_t level,
                        int32_t guideId, int32_t energy, int32_t max, std::string des, std::string name,
                        std::vector<int32_t> exchangeItems, std::vector<int32_t> exchangeCounts);

  static std::unique_ptr<BubbleSkillConfigItem> DeserializeBubbleSkillConfigItem(const nlohmann::json& node);
  // The same short name exists on the other records here, so code written for any record type can
  // call it without knowing the long one.
  static std::unique_ptr<BubbleSkillConfigItem> Deserialize(const nlohmann::json& node) {
    return DeserializeBubbleSkillConfigItem(node);
  }

  // No field refers to another table or holds a translatable text.
  void Resolve(const TableMap&) {}
  void TranslateText(const Translator&) {}

  std::string ToString() const override;
  int32_t GetTypeId() const override { return ID; }
  // Returns the same value as Id, under a name that does not depend on which field is the key.
  int32_t Key() const { return m_Id; }

  int32_t Id() const { return m_Id; }
  // The getters for strings and lists return references into the record, so they are valid only
  // while it lives.
  const std::string& SkillIcon() const { return m_SkillIcon; }
  const std::string& Icon() const { return m_Icon; }
  int32_t BubbleType() const { return m_BubbleType; }
  int32_t Level() const { return m_Level; }
  int32_t GuideId() const { return m_GuideId; }
  int32_t Energy() const { return m_Energy; }
  int32_t Max() const { return m_Max; }
  const std::string& Des() const { return m_Des; }
  const std::string& Name() const { return m_Name; }
  const std::vector<int32_t>& ExchangeItems() const { return m_ExchangeItems; }
  const std::vector<int32_t>& ExchangeCounts() const { return m_ExchangeCounts; }

 private:
  // The declaration order below is the initialisation order of both constructors; keep their lists
  // in the same order.
  int32_t m_Id{};
  std::string m_SkillIcon;
  std::string m_Icon;
  int32_t m_BubbleType{};
  int32_t m_Level{};
  int32_t m_GuideId{};
  int32_t m_Energy{};
  int32_t m_Max{};
  std::string m_Des;
  std::string m_Name;
  std::vector<int32_t> m_ExchangeItems;
  std::vector<int32_t> m_ExchangeCounts;
};

}  // namespace cfg
