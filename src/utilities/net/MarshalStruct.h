#pragma once
// A typed text message: on the wire, type as a 32-bit little-endian integer, then data as
// UTF-8 up to the end of the payload.
#include <cstdint>
#include <string>

namespace Game::Utilities {

struct MarshalStruct {
  std::int32_t type = 0;
  std::string data;

  bool operator==(const MarshalStruct&) const = default;
};

}  // namespace Game::Utilities
