#pragma once
// Cross-table checks of the configuration content: the rules that the game's
// readers rely on but that building a table cannot see (ids that must exist in
// another table, chains of consecutive ids, the level count of the map).
#include <set>
#include <string>
#include <vector>

#include "data/config/Tables.h"

namespace cfg {

class ConfigValidator {
 public:
  // Every broken rule as one line ("ItemConfig 200001: ..."); empty when all hold.
  static std::vector<std::string> Validate(const Tables& tables, int levelCount);
  // The localisation keys the content uses (names, descriptions, formats).
  static std::set<std::string> LocalisationKeys(const Tables& tables);
};

}  // namespace cfg
