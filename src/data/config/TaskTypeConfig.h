#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "tasktypeconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/TaskTypeConfigItem.h"

namespace cfg {

class TaskTypeConfig final : public ConfigTable<TaskTypeConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "tasktypeconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
