#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::string script;
  std::string dataDir;
  std::string shots = ".";
  int width = 720;
  int height = 1280;
  int frames = 0;
  int assemblyMode = -1;  // -1 as the settings say, 0 compiled, 1 interpreted  // quit after this many frames (0: run until closed)
  std::optional<uint32_t> seed;  // fixes every level's random draws (scenarios)
  std::string error;

  static CommandLine Parse(int argc, char** argv);
  static const char* Usage();
};

}  // namespace app
