#include "IncludeLayers.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace layers {

const std::vector<Crossing>& NamedCrossings() {
  static const std::vector<Crossing> c{
      {"data/", "board/LevelConfig.h", "the current level's layout record lives in the player's level data"},
      {"play/", "screens/level/", "level play drives the in-level views"},
  };
  return c;
}

int LayerOf(const std::string& p) {
  auto starts = [&](const char* prefix) { return p.rfind(prefix, 0) == 0; };
  if (starts("framework/module/")) return 7;
  if (starts("app/")) return 7;
  if (starts("screens/") || starts("editor/")) return 6;
  if (starts("play/")) return 5;
  if (starts("board/")) return 4;
  if (starts("data/")) return 3;
  if (starts("services/") || starts("utilities/")) return 2;
  if (starts("framework/")) return 1;
  if (starts("engine/")) return 0;
  return -1;
}

std::string Break::Describe() const {
  return "src/" + file + ":" + std::to_string(line) + ": includes \"" + include + "\" from a higher layer";
}

std::vector<Break> FindBreaks(const std::filesystem::path& srcRoot, const std::vector<Crossing>& crossings) {
  static const std::regex includeLine(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<Break> breaks;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(srcRoot)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    const std::string file = entry.path().lexically_relative(srcRoot).generic_string();
    const int from = LayerOf(file);
    if (from < 0) continue;
    std::ifstream in(entry.path());
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      std::smatch m;
      if (!std::regex_search(text, m, includeLine)) continue;
      const std::string include = m[1];
      const int to = LayerOf(include);
      if (to <= from) continue;
      const bool named = std::any_of(crossings.begin(), crossings.end(), [&](const Crossing& c) {
        return file.rfind(c.fromPrefix, 0) == 0 && include.rfind(c.toPrefix, 0) == 0;
      });
      if (!named) breaks.push_back({file, line, include});
    }
  }
  std::sort(breaks.begin(), breaks.end(),
            [](const Break& a, const Break& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
  return breaks;
}

}  // namespace layers
