#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "mapconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/MapConfigItem.h"

namespace cfg {

class MapConfig final : public ConfigTable<MapConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "mapconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
