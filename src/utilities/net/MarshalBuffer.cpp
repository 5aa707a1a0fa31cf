/*
 * Converts a MarshalStruct to and from four little-endian bytes of type followed by the raw bytes
 * of data. No length is stored, so the span passed in must end where the message ends.
 */
#include "utilities/net/MarshalBuffer.h"

#include "engine/core/Format.h"

namespace Game::Utilities {

std::vector<std::uint8_t> MarshalBuffer::StructToByteData(const MarshalStruct& value) {
  std::vector<std::uint8_t> bytes(4 + value.data.size());
  const auto type = static_cast<std::uint32_t>(value.type);
  // Shifting fixes the byte order whatever the machine's own: type 258 becomes 02 01 00 00.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>((type >> (8 * i)) & 0xff);
  std::memcpy(bytes.data() + 4, value.data.data(), value.data.size());
  return bytes;
}

MarshalStruct MarshalBuffer::ToMarshalStruct(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4) Short(bytes.size(), 4);
  MarshalStruct value;
  value.type = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
      (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24));
  // Exactly four bytes are valid and give empty data.
  value.data.assign(reinterpret_cast<const char*>(bytes.data() + 4), bytes.size() - 4);
  return value;
}

void MarshalBuffer::Short(std::size_t have, std::size_t need) {
  throw std::invalid_argument(eng::Format("{0} bytes are too few for a structure of {1} bytes", have, need));
}

}  // namespace Game::Utilities
