#pragma once
// Replaces a file whole: the bytes go to a temporary file beside it, which is then
// renamed over it, so readers see the old file or the new one, never a cut one.
#include <string>
#include <string_view>

namespace Game::Utilities {

class FileReplacer {
 public:
  // Throws std::runtime_error naming the path when the file cannot be written or
  // replaced; the old file is then left as it was.
  static void Write(const std::string& path, std::string_view bytes);
};

}  // namespace Game::Utilities
