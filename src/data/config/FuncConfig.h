#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "funcconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/FuncConfigItem.h"

namespace cfg {

class FuncConfig final : public ConfigTable<FuncConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "funcconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
