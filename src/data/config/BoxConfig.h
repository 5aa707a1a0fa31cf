#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "boxconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/BoxConfigItem.h"

namespace cfg {

class BoxConfig final : public ConfigTable<BoxConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "boxconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
