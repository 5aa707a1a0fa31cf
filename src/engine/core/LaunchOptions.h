#pragma once
// What the command line asked for, readable by every facility (data folder, headless...).
#include <string>
#include <vector>

namespace eng {

struct LaunchOptions {
  bool headless = false;
  std::string scriptPath;
  std::string dataDir;  // empty: $XDG_DATA_HOME/bubbles (or ~/.local/share/bubbles)
  std::string shotsDir = ".";
  int assemblyMode = -1;  // -1: as the settings say; 0: compiled; 1: interpreted
  bool editor = false;    // run as the level authors' build: the login screen offers the level editor
  bool debug = false;     // the developers' tools (engine log, log viewer, test panel) whatever the settings say
  std::string levelDir;   // the level editor's folder, read before the packaged levels (empty: the packaged assets)
  std::vector<std::string> extra;  // arguments the engine does not know

  static LaunchOptions& current() {
    static LaunchOptions o;
    return o;
  }
  // The data folder, created on first use.
  static std::string DataDir();
};

}  // namespace eng
