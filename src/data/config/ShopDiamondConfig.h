#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "shopdiamondconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/ShopDiamondConfigItem.h"

namespace cfg {

class ShopDiamondConfig final : public ConfigTable<ShopDiamondConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "shopdiamondconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
