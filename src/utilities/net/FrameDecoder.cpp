/*
 * Reassembles length-framed payloads from reads of any size. Feed collects four length bytes, has
 * TakeLength turn them into a checked size, then delivers the payload straight from the caller's
 * bytes when it is complete there, or stores the part it has in tempBuffer until later calls bring
 * the rest. The state between calls makes one decoder serve one stream, fed in order.
 */
#include "utilities/net/FrameDecoder.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Format.h"

namespace Game::Utilities {

FrameDecoder::FrameDecoder(std::size_t maxFrameSize, bool acceptClientHeader)
    : m_maxFrameSize(maxFrameSize), m_acceptClientHeader(acceptClientHeader) {}

std::size_t FrameDecoder::TakeLength() {
  const auto& b = m_lengthBytes;
  long long length;
  // With the client header, 05 00 6F 00 gives 5; read as a 32-bit length the same bytes would be
  // 7274501.
  if (m_acceptClientHeader && b[2] == 0x6F && b[3] == 0x00) {
    length = static_cast<std::int16_t>(b[0] | (b[1] << 8));
  } else {
    length =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                  (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
  }
  // Tested before the unsigned cast below, which would turn a negative length into a huge one.
  if (length < 0) throw std::runtime_error(eng::Format("negative frame length {0}", length));
  if (static_cast<unsigned long long>(length) > m_maxFrameSize) {
    throw std::runtime_error(eng::Format("frame length {0} is above the limit of {1} bytes", length, m_maxFrameSize));
  }
  return static_cast<std::size_t>(length);
}

void FrameDecoder::Feed(std::span<const std::uint8_t> bytes, const Deliver& deliver) {
  const std::size_t n = bytes.size();
  std::size_t p = 0;
  if (m_completing) {
    const std::size_t missing = tempBuffer.size() - tempLen;
    if (n < missing) {
      std::memcpy(tempBuffer.data() + tempLen, bytes.data(), n);
      tempLen += n;
      return;
    }
    std::memcpy(tempBuffer.data() + tempLen, bytes.data(), missing);
    p = missing;
    // The state is reset before delivery, so tempBuffer is free for the next payload once deliver
    // returns.
    m_completing = false;
    tempLen = 0;
    deliver(tempBuffer);
  }
  while (p < n) {
    const std::size_t take = std::min<std::size_t>(4 - m_lengthCount, n - p);
    std::memcpy(m_lengthBytes.data() + m_lengthCount, bytes.data() + p, take);
    m_lengthCount += static_cast<int>(take);
    p += take;
    if (m_lengthCount < 4) return;
    m_lengthCount = 0;
    const std::size_t length = TakeLength();
    // A length of 0 always passes here and delivers an empty payload.
    if (n - p >= length) {
      deliver(bytes.subspan(p, length));
      p += length;
    } else {
      tempBuffer.resize(length);
      tempLen = n - p;
      std::memcpy(tempBuffer.data(), bytes.data() + p, tempLen);
      m_completing = true;
      return;
    }
  }
}

}  // namespace Game::Utilities
