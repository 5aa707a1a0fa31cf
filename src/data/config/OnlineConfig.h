#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "onlineconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/OnlineConfigItem.h"

namespace cfg {

class OnlineConfig final : public ConfigTable<OnlineConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "onlineconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
