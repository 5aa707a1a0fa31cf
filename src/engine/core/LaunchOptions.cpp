/*
 * Picks the data folder: the command-line choice, then XDG_DATA_HOME, then HOME, then a folder
 * relative to the working directory.
 */
#include "engine/core/LaunchOptions.h"

#include <cstdlib>
#include <filesystem>

namespace eng {

std::string LaunchOptions::DataDir() {
  namespace fs = std::filesystem;
  std::string dir = current().dataDir;
  if (dir.empty()) {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) dir = std::string(x) + "/bubbles";
    else if (const char* h = std::getenv("HOME"); h && *h) dir = std::string(h) + "/.local/share/bubbles";
    else dir = "./bubbles-data";
  }
  // With an error code, a failed creation does not throw.
  std::error_code ec;
  fs::create_directories(dir, ec);
  return dir;
}

}  // namespace eng
