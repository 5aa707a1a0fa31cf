#pragma once
// A byte queue of 8192-byte blocks: writes fill the newest block, reads drain the oldest,
// and drained blocks are cached for reuse, so a ring that has reached its working size
// allocates no more.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Game::Utilities {

class Circlebytes {
 public:
  static constexpr int MaxCapacity = 8192;
  using Block = std::array<std::uint8_t, MaxCapacity>;

  Circlebytes();

  // Appends count bytes of writeBytes from offset. Throws std::out_of_range, before
  // writing anything, when offset and count do not lie inside writeBytes.
  void Write(std::span<const std::uint8_t> writeBytes, int offset, int count);
  // Takes count bytes into targetBytes from offset. Throws std::out_of_range when they do
  // not lie inside targetBytes, std::runtime_error when the ring holds fewer; neither
  // changes the ring.
  void Read(std::span<std::uint8_t> targetBytes, int offset, int count);

  long Length() const;
  int FirstIndex = 0;  // read position in the oldest block
  int LastIndex = 0;   // write position in the newest block
  int BlocksInUse() const { return static_cast<int>(_queueBytes.size() - m_head); }
  int BlocksCached() const { return static_cast<int>(_queueCache.size()); }

  // The oldest block; one is added first when none is in use.
  Block& FirstBytes();
  // The block being written; one is added first when none is in use.
  Block& LastBytes();
  void AddQueue();
  void RemoveFirst();
  void Dispose();

 private:
  // The blocks in use are _queueBytes[m_head..]: a vector that keeps its capacity, where a
  // deque would allocate nodes as the queue walks through memory.
  std::vector<std::unique_ptr<Block>> _queueBytes;
  std::size_t m_head = 0;
  std::vector<std::unique_ptr<Block>> _queueCache;
  Block* _lastBytes = nullptr;
};

}  // namespace Game::Utilities
