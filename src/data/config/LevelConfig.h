#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "levelconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/LevelConfigItem.h"

namespace cfg {

class LevelConfig final : public ConfigTable<LevelConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "levelconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
