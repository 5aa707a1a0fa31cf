#pragma once
#include <optional>
#include <string>

namespace Game::Framework {

class MD5Utility {
 public:
  // 32 lower-case hex digits; nullopt (and a logged reason) when the file cannot be read.
  static std::optional<std::string> GetMD5HashFromFile(const std::string& filename);
};

}  // namespace Game::Framework
