#pragma once
// What every configuration table shares, so the registry can hand tables to each
// other by class name while resolving.
#include <string>
#include <unordered_map>

#include "data/config/ConfigRecord.h"

namespace cfg {

class ConfigTableBase;
// Table class name ("ItemConfig") to table, alive only while the registry is built.
using TableMap = std::unordered_map<std::string, ConfigTableBase*>;

class ConfigTableBase {
 public:
  virtual ~ConfigTableBase() = default;
  // Second pass of the build, after every table exists. No record refers to
  // another table yet, so nothing changes.
  virtual void Resolve(const TableMap& tables) = 0;
  // When the registry translates its tables: replaces every translatable text of the records.
  virtual void TranslateText(const Translator& translator) = 0;
};

}  // namespace cfg
