#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "petskillconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/PetSkillConfigItem.h"

namespace cfg {

class PetSkillConfig final : public ConfigTable<PetSkillConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "petskillconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
