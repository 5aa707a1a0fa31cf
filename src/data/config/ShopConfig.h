#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "shopconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/ShopConfigItem.h"

namespace cfg {

class ShopConfig final : public ConfigTable<ShopConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "shopconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
