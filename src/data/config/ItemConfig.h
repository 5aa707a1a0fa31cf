#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "itemconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/ItemConfigItem.h"

namespace cfg {

class ItemConfig final : public ConfigTable<ItemConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "itemconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
