#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "achievementconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/AchievementConfigItem.h"

namespace cfg {

class AchievementConfig final : public ConfigTable<AchievementConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "achievementconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
