/*
 * Plain record pairing a size with an md5 text.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Game::Framework {

struct AssetInfo {
  int32_t size = 0;
  std::string md5;
};

}  // namespace Game::Framework
