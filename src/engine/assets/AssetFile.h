#pragma once
// What a loader gets: the address asked for, the file it resolved to, and its bytes.
#include <string>

namespace eng {

struct AssetFile {
  std::string address;
  std::string path;
  std::string bytes;
};

}  // namespace eng
