#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "levelstarconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/LevelStarConfigItem.h"

namespace cfg {

class LevelStarConfig final : public ConfigTable<LevelStarConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "levelstarconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
