/*
 * Copies bytes to text and back unchanged, without checking that they are valid UTF-8, and logs
 * each decoded message.
 */
#include "utilities/net/AsyncSocketStringCoder.h"

#include "engine/core/Log.h"

namespace Game::Utilities {

std::string AsyncSocketStringCoder::Decode(std::span<const std::uint8_t> bytes) {
  // The explicit length keeps embedded zero bytes.
  std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  eng::Log::InfoF("收到服务器消息:{0}", text);
  return text;
}

std::vector<std::uint8_t> AsyncSocketStringCoder::Encode(const std::string& obj) {
  return std::vector<std::uint8_t>(obj.begin(), obj.end());
}

}  // namespace Game::Utilities
