#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool window = false;     // a real window even while a script runs
  bool sizeGiven = false;  // --size was given: it wins over the stored and the fitted size
  bool editor = false;     // the level authors' build: the login screen offers the editor
  bool debug = false;      // the developers' tools, which a player's game leaves out
  std::string script;
  std::string dataDir;
  std::string levelDir;  // the editor's level folder (empty: the checkout's assets)
  std::string shots = ".";
  std::string prefsLog;  // --prefs-log: where every change asked of the store is recorded
  int width = 720;
  int height = 1280;
  int frames = 0;
  int assemblyMode =
      -1;  // -1 as the settings say, 0 compiled, 1 interpreted  // quit after this many frames (0: run until closed)
  std::optional<uint32_t> seed;  // fixes every level's random draws (scenarios)
  std::string error;

  static CommandLine Parse(int argc, char** argv);
  static const char* Usage();
};

}  // namespace app
