#pragma once
// The data coder of a typed socket client or server: set from the caller's thread, used
// from the receiving thread too.
#include <memory>
#include <mutex>
#include <stdexcept>

#include "utilities/net/AsyncSocketDataCoder.h"

namespace Game::Utilities {

template <class T>
class DataCoderSlot {
 public:
  explicit DataCoderSlot(const char* missing) : m_missing(missing) {}
  void Set(std::shared_ptr<AsyncSocketDataCoder<T>> coder) {
    std::lock_guard lock(m_mutex);
    m_coder = std::move(coder);
  }
  // Throws std::logic_error with the owner's message when none is set.
  std::shared_ptr<AsyncSocketDataCoder<T>> Get() const {
    std::lock_guard lock(m_mutex);
    if (!m_coder) throw std::logic_error(m_missing);
    return m_coder;
  }

 private:
  const char* m_missing;
  mutable std::mutex m_mutex;
  std::shared_ptr<AsyncSocketDataCoder<T>> m_coder;
};

}  // namespace Game::Utilities
