#pragma once
// Cuts one connection's byte stream into length-framed payloads, whatever the reads'
// boundaries (inside a length field too). Lengths are 32-bit little-endian; a server's
// decoder also takes the client's header (a 16-bit length, then 6F 00). A length that is
// negative or above the maximum frame size is refused before anything is allocated.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace Game::Utilities {

class FrameDecoder {
 public:
  using Deliver = std::function<void(std::span<const std::uint8_t>)>;

  FrameDecoder(std::size_t maxFrameSize, bool acceptClientHeader);

  // Hands every payload completed by these bytes to deliver, in order. Throws
  // std::runtime_error for a refused length; the stream cannot go on after that.
  void Feed(std::span<const std::uint8_t> bytes, const Deliver& deliver);

 private:
  std::size_t TakeLength();

  std::size_t m_maxFrameSize;
  bool m_acceptClientHeader;
  std::vector<std::uint8_t> tempBuffer;  // the payload being completed
  std::size_t tempLen = 0;
  bool m_completing = false;
  std::array<std::uint8_t, 4> m_lengthBytes{};
  int m_lengthCount = 0;
};

}  // namespace Game::Utilities
