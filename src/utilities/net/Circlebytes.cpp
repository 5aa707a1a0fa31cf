/*
 * A byte queue made of fixed-size blocks: data starts at FirstIndex in the first block and ends at
 * LastIndex in the last. Write and Read move these indices, and a caller that fills or drains
 * blocks directly must move them itself, calling AddQueue or RemoveFirst at a block's end. Emptied
 * blocks go to a cache for reuse.
 */
#include "utilities/net/Circlebytes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Game::Utilities {

namespace {
void CheckRange(std::size_t size, int offset, int count, const char* what) {
  // Negatives are ruled out before the casts, which would turn them into huge sizes.
  if (offset < 0 || count < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(count) > size) {
    throw std::out_of_range(
        eng::Format("{0} offset {1} and count {2} do not fit a buffer of {3} bytes", what, offset, count, size));
  }
}
}  // namespace

Circlebytes::Circlebytes() { AddQueue(); }

long Circlebytes::Length() const {
  if (BlocksInUse() == 0) return 0;
  // One block with LastIndex 100 and FirstIndex 40 holds 60 bytes; each further block adds
  // MaxCapacity.
  const long c = (static_cast<long>(BlocksInUse()) - 1) * MaxCapacity + LastIndex - FirstIndex;
  if (c < 0) eng::Log::ErrorF("CircularBuffer count < 0: {0}, {1}, {2}", BlocksInUse(), LastIndex, FirstIndex);
  return c;
}

// Leaves LastIndex alone, so the caller must set it to 0. A reused block still holds its old
// bytes.
void Circlebytes::AddQueue() {
  std::unique_ptr<Block> block;
  if (!_queueCache.empty()) {
    block = std::move(_queueCache.back());
    _queueCache.pop_back();
  } else {
    block = std::make_unique<Block>();
  }
  _lastBytes = block.get();
  _queueBytes.push_back(std::move(block));
}

void Circlebytes::RemoveFirst() {
  if (BlocksInUse() == 0) return;
  _queueCache.push_back(std::move(_queueBytes[m_head]));
  ++m_head;
  if (m_head == _queueBytes.size()) {
    _queueBytes.clear();
    m_head = 0;
    _lastBytes = nullptr;
  } else if (m_head >= 16 && m_head * 2 >= _queueBytes.size()) {
    // Spent slots are erased in bulk, for instance 16 of 32, which keeps removal cheap on average.
    // Blocks stay where they are, so _lastBytes remains valid.
    _queueBytes.erase(_queueBytes.begin(), _queueBytes.begin() + static_cast<long>(m_head));
    m_head = 0;
  }
}

Circlebytes::Block& Circlebytes::FirstBytes() {
  if (BlocksInUse() == 0) AddQueue();
  return *_queueBytes[m_head];
}

Circlebytes::Block& Circlebytes::LastBytes() {
  // With no blocks left the indices are stale, so both restart at 0.
  if (BlocksInUse() == 0) {
    AddQueue();
    LastIndex = 0;
    FirstIndex = 0;
  }
  return *_lastBytes;
}

void Circlebytes::Write(std::span<const std::uint8_t> writeBytes, int offset, int count) {
  CheckRange(writeBytes.size(), offset, count, "Write");
  int copied = 0;
  while (copied < count) {
    // A block filled exactly gets its successor only when more bytes come.
    if (BlocksInUse() == 0 || LastIndex == MaxCapacity) {
      if (BlocksInUse() == 0) FirstIndex = 0;
      AddQueue();
      LastIndex = 0;
    }
    const int n = std::min(count - copied, MaxCapacity - LastIndex);
    std::memcpy(_lastBytes->data() + LastIndex, writeBytes.data() + offset + copied, static_cast<std::size_t>(n));
    LastIndex += n;
    copied += n;
  }
}

void Circlebytes::Read(std::span<std::uint8_t> targetBytes, int offset, int count) {
  CheckRange(targetBytes.size(), offset, count, "Read");
  // Checked up front, so a refused read takes nothing out. Without blocks even a count of 0
  // throws.
  if (BlocksInUse() == 0 || Length() < count) {
    throw std::runtime_error(
        eng::Format("Read From Empty or Length don't Enough : QueueCount : {0} Count : {1} Length : {2}", BlocksInUse(),
                    count, Length()));
  }
  int copied = 0;
  while (copied < count) {
    const int rest = count - copied;
    Block& first = *_queueBytes[m_head];
    // Strictly less: a read ending exactly at the block's end takes the other branch, which
    // retires the block.
    if (rest < MaxCapacity - FirstIndex) {
      std::memcpy(targetBytes.data() + offset + copied, first.data() + FirstIndex, static_cast<std::size_t>(rest));
      FirstIndex += rest;
      copied += rest;
    } else {
      const int n = MaxCapacity - FirstIndex;
      std::memcpy(targetBytes.data() + offset + copied, first.data() + FirstIndex, static_cast<std::size_t>(n));
      copied += n;
      FirstIndex = 0;
      RemoveFirst();
    }
  }
}

// Frees the cached blocks as well; a later Write starts again with a new block.
void Circlebytes::Dispose() {
  _queueBytes.clear();
  m_head = 0;
  _queueCache.clear();
  _lastBytes = nullptr;
}

}  // namespace Game::Utilities
