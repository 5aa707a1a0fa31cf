#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "bubbleskillconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/BubbleSkillConfigItem.h"

namespace cfg {

class BubbleSkillConfig final : public ConfigTable<BubbleSkillConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "bubbleskillconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
