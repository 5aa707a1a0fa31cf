#pragma once
// Written by tools/tables/write_records.py from tools/tables/schema.py; edit those instead.
// The table "signconfig": its records in file order and by key.
#include "data/config/ConfigTable.h"
#include "data/config/SignConfigItem.h"

namespace cfg {

class SignConfig final : public ConfigTable<SignConfigItem> {
 public:
  static constexpr const char* FILE_NAME = "signconfig";
  using ConfigTable::ConfigTable;
};

}  // namespace cfg
