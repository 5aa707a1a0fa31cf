#pragma once
// Turns a text provider (address -> file text) into the registry's loader
// (table file name -> JSON root). Faults raise ConfigFormatError naming the file.
#include <functional>
#include <optional>
#include <string>

#include "data/config/Tables.h"

namespace cfg {

class ConfigTextLoader {
 public:
  // nullopt when nothing is stored at the address.
  using TextProvider = std::function<std::optional<std::string>(const std::string& address)>;

  // The address of a table file: "ConfigData/" + file name.
  static std::string AddressOf(const std::string& file);
  static Tables::Loader Make(TextProvider provider);
  // Reads "ConfigData/<file>.json" from the asset roots.
  static std::optional<std::string> ReadAsset(const std::string& address);
};

}  // namespace cfg
