/*
 * Holds the text of the files listed in `Tables::FILE_NAMES` in memory under their loader
 * addresses, so a test can edit or remove one text and then build tables without touching the
 * disk.
 */
#pragma once
// The committed table files read once, with per-test replacements of single files.
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "data/config/ConfigTextLoader.h"
#include "data/config/Tables.h"
#include "TestPaths.h"

namespace cfgtest {

// A file that cannot be opened gives an empty string, not an error; binary mode keeps line ends as
// stored.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Address ("ConfigData/itemconfig") to text.
class ConfigContent {
 public:
  ConfigContent() {
    for (const char* file : cfg::Tables::FILE_NAMES)
      m_files[cfg::ConfigTextLoader::AddressOf(file)] =
          ReadText(std::filesystem::path(BUBBLES_SOURCE_DIR) / "assets/ConfigData" / (std::string(file) + ".json"));
  }
  // Throws `std::out_of_range` for an unlisted or removed file, so it cannot add one.
  std::string& operator[](const std::string& file) { return m_files.at(cfg::ConfigTextLoader::AddressOf(file)); }
  void Remove(const std::string& file) { m_files.erase(cfg::ConfigTextLoader::AddressOf(file)); }

  cfg::ConfigTextLoader::TextProvider Provider() const {
    // The lambda owns a copy of the map, so later edits don't reach a provider already handed out.
    return [files = m_files](const std::string& address) -> std::optional<std::string> {
      auto it = files.find(address);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
  }
  cfg::Tables Build() const { return cfg::Tables(cfg::ConfigTextLoader::Make(Provider())); }

 private:
  std::map<std::string, std::string> m_files;
};

}  // namespace cfgtest
