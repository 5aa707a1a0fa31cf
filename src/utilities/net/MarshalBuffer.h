#pragma once
// The byte forms of message structures: MarshalStruct as its wire form, and plain
// structures (trivially copyable) as their memory layout.
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "utilities/net/MarshalStruct.h"

namespace Game::Utilities {

class MarshalBuffer {
 public:
  static std::vector<std::uint8_t> StructToByteData(const MarshalStruct& value);

  template <class T>
  requires std::is_trivially_copyable_v<T>
  static std::vector<std::uint8_t> StructToByteData(const T& value) {
    std::vector<std::uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
  }

  // Throws std::invalid_argument when the bytes are fewer than the structure needs (the
  // 4 bytes of type for MarshalStruct).
  template <class T>
  static T ByteToStructData(std::span<const std::uint8_t> bytes) {
    if constexpr (std::is_same_v<T, MarshalStruct>) {
      return ToMarshalStruct(bytes);
    } else {
      static_assert(std::is_trivially_copyable_v<T>, "only plain structures have a byte form");
      if (bytes.size() < sizeof(T)) Short(bytes.size(), sizeof(T));
      T value;
      std::memcpy(&value, bytes.data(), sizeof(T));
      return value;
    }
  }

 private:
  static MarshalStruct ToMarshalStruct(std::span<const std::uint8_t> bytes);
  [[noreturn]] static void Short(std::size_t have, std::size_t need);
};

}  // namespace Game::Utilities
