#pragma once
// Payloads as MarshalStruct: type, then data as UTF-8 (MarshalBuffer).
#include "utilities/net/AsyncSocketDataCoder.h"
#include "utilities/net/MarshalStruct.h"

namespace Game::Utilities {

class AsyncSocketMarshalCoder : public AsyncSocketDataCoder<MarshalStruct> {
 public:
  // Throws std::invalid_argument for a payload shorter than 4 bytes.
  MarshalStruct Decode(std::span<const std::uint8_t> bytes) override;
  std::vector<std::uint8_t> Encode(const MarshalStruct& obj) override;
};

}  // namespace Game::Utilities
