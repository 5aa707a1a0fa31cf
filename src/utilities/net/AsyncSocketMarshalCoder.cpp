/*
 * Passes payloads to MarshalBuffer in both directions and logs each message it decodes; a payload
 * that fails to convert throws before the log line.
 */
#include "utilities/net/AsyncSocketMarshalCoder.h"

#include "engine/core/Log.h"
#include "utilities/net/MarshalBuffer.h"

namespace Game::Utilities {

MarshalStruct AsyncSocketMarshalCoder::Decode(std::span<const std::uint8_t> bytes) {
  MarshalStruct value = MarshalBuffer::ByteToStructData<MarshalStruct>(bytes);
  eng::Log::InfoF("接收到服务器消息type{0},data{1}", value.type, value.data);
  return value;
}

std::vector<std::uint8_t> AsyncSocketMarshalCoder::Encode(const MarshalStruct& obj) {
  return MarshalBuffer::StructToByteData(obj);
}

}  // namespace Game::Utilities
