#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "petlevelconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/PetLevelConfigItem.h"

namespace cfg {

class PetLevelConfig final : public ConfigTable<PetLevelConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "petlevelconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
