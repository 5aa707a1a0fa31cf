#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "shopexchangeconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/ShopExchangeConfigItem.h"

namespace cfg {

class ShopExchangeConfig final : public ConfigTable<ShopExchangeConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "shopexchangeconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
