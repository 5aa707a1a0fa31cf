#pragma once
// The direction of includes under src/: a file may include its own layer and the layers
// below it, never one above, except through the few named crossings of the design.
#include <filesystem>
#include <string>
#include <vector>

namespace layers {

struct Crossing {
  std::string fromPrefix;  // a folder under src/ ("data/")
  std::string toPrefix;    // an included header or folder ("board/LevelConfig.h")
  std::string why;
};

// The crossings the design names: the data layer holds the board's plain layout record,
// and level play drives the in-level views.
const std::vector<Crossing>& NamedCrossings();

// Lowest first: engine; framework but framework/module; services and utilities; data;
// board; play; screens and editor; framework/module and app. -1 for a path outside them.
int LayerOf(const std::string& pathUnderSrc);

struct Break {
  std::string file;  // relative to src/
  int line = 0;
  std::string include;
  std::string Describe() const;
};

// Every quoted include of the files under srcRoot that points up the layers.
std::vector<Break> FindBreaks(const std::filesystem::path& srcRoot,
                              const std::vector<Crossing>& crossings = NamedCrossings());

struct JavaClassMention {
  std::string file;  // relative to src/
  int line = 0;
  std::string className;
  std::string Describe() const;
};

// Every quoted Java class name ("com.example.ads.AdManager") in the files of one folder
// under srcRoot: the engine stays generic, so the game's classes are named above it.
std::vector<JavaClassMention> FindJavaClassNames(const std::filesystem::path& srcRoot, const std::string& folder);

}  // namespace layers
