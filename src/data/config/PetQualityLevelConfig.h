#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "petqualitylevelconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/PetQualityLevelConfigItem.h"

namespace cfg {

class PetQualityLevelConfig final : public ConfigTable<PetQualityLevelConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "petqualitylevelconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
