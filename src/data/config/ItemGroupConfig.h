#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "itemgroupconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/ItemGroupConfigItem.h"

namespace cfg {

class ItemGroupConfig final : public ConfigTable<ItemGroupConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "itemgroupconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
