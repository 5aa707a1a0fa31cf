#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "taskconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/TaskConfigItem.h"

namespace cfg {

class TaskConfig final : public ConfigTable<TaskConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "taskconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
