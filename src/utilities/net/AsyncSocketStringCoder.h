/*
 * Declares the coder for clients and servers whose values are plain strings, one whole payload per
 * string.
 */
#pragma once
// Payloads as UTF-8 text.
#include <string>

#include "utilities/net/AsyncSocketDataCoder.h"

namespace Game::Utilities {

class AsyncSocketStringCoder : public AsyncSocketDataCoder<std::string> {
 public:
  std::string Decode(std::span<const std::uint8_t> bytes) override;
  std::vector<std::uint8_t> Encode(const std::string& obj) override;
};

}  // namespace Game::Utilities
