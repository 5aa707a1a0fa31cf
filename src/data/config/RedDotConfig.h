#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "reddotconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/RedDotConfigItem.h"

namespace cfg {

class RedDotConfig final : public ConfigTable<RedDotConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "reddotconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
