/*
 * Pairs a file's name with its path, both plain strings.
 */
#pragma once
#include <string>

namespace Game::Framework {

struct VersionFileInfo {
  std::string fileName;
  std::string filePath;
};

}  // namespace Game::Framework
