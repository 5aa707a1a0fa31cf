#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "petskillexchangeconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/PetSkillExchangeConfigItem.h"

namespace cfg {

class PetSkillExchangeConfig final : public ConfigTable<PetSkillExchangeConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "petskillexchangeconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
