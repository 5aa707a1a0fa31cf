#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "petconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/PetConfigItem.h"

namespace cfg {

class PetConfig final : public ConfigTable<PetConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "petconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
