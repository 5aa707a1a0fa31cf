/*
 * Walks a source tree line by line and reports two things: quoted includes that point to a higher
 * layer, and quoted Java class names. Both searches share one walker, which passes a callback the
 * file's path, the line number counted from one, and the text. Paths are ranked by their leading
 * folder, and an upward include is reported unless a named crossing covers it. Results are sorted
 * by file and line because directory iteration has no fixed order.
 */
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
  // A backward search from position 0 can match only at the start, so this is a prefix test.
  auto starts = [&](const char* prefix) { return p.rfind(prefix, 0) == 0; };
  // Must stand before the general framework/ test, which would otherwise rank
  // framework/module/GameModule.h 1 instead of 7.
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

std::string JavaClassMention::Describe() const {
  return "src/" + file + ":" + std::to_string(line) + ": names the Java class \"" + className + "\"";
}

namespace {
template <class Visit>
void ForEachSourceLine(const std::filesystem::path& root, const std::filesystem::path& srcRoot, Visit visit) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const auto ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // Relative to srcRoot even when the walk starts in a subfolder, and with forward slashes, so
    // the folder prefixes match on every platform.
    const std::string file = entry.path().lexically_relative(srcRoot).generic_string();
    std::ifstream in(entry.path());
    std::string text;
    int line = 0;
    while (std::getline(in, text)) visit(file, ++line, text);
  }
}
}  // namespace

std::vector<JavaClassMention> FindJavaClassNames(const std::filesystem::path& srcRoot, const std::string& folder) {
  // Needs at least two lower-case parts, then a capitalised one, all inside quotes.
  static const std::regex javaClass(R"re("([a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*)+\.[A-Z][A-Za-z0-9_$]*)")re");
  std::vector<JavaClassMention> found;
  ForEachSourceLine(srcRoot / folder, srcRoot, [&](const std::string& file, int line, const std::string& text) {
    for (std::sregex_iterator it(text.begin(), text.end(), javaClass), end; it != end; ++it)
      found.push_back({file, line, (*it)[1]});
  });
  std::sort(found.begin(), found.end(), [](const JavaClassMention& a, const JavaClassMention& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  return found;
}

std::vector<Break> FindBreaks(const std::filesystem::path& srcRoot, const std::vector<Crossing>& crossings) {
  // Anchored at the line start, so an include behind // does not match, while spaces around # do.
  static const std::regex includeLine(R"(^\s*#\s*include\s+"([^"]+)\")");
  std::vector<Break> breaks;
  ForEachSourceLine(srcRoot, srcRoot, [&](const std::string& file, int line, const std::string& text) {
    const int from = LayerOf(file);
    std::smatch m;
    if (from < 0 || !std::regex_search(text, m, includeLine)) return;
    const std::string include = m[1];
    // An unknown path ranks -1 and so never counts as upward; an equal rank passes too.
    if (LayerOf(include) <= from) return;
    const bool named = std::any_of(crossings.begin(), crossings.end(), [&](const Crossing& c) {
      return file.rfind(c.fromPrefix, 0) == 0 && include.rfind(c.toPrefix, 0) == 0;
    });
    if (!named) breaks.push_back({file, line, include});
  });
  std::sort(breaks.begin(), breaks.end(),
            [](const Break& a, const Break& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
  return breaks;
}

}  // namespace layers
