#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "guideconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/GuideConfigItem.h"

namespace cfg {

class GuideConfig final : public ConfigTable<GuideConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "guideconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
