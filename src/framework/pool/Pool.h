#pragma once
// A stack of released items; Get pops the last released one or makes a new one.
// Release ignores an empty item and refuses, with a warning, an item already in the pool
// (a double release would later hand one item to two users).
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"

namespace Game::Framework {

template <class T>
class Pool {
 public:
  explicit Pool(std::function<T()> onGet) : m_OnGet(std::move(onGet)) {}

  T Get() {
    if (m_Stack.empty()) return m_OnGet();
    T top = std::move(m_Stack.back());
    m_Stack.pop_back();
    return top;
  }
  // False when refused.
  bool Release(T target) {
    if (!target) return false;
    if (std::find(m_Stack.begin(), m_Stack.end(), target) != m_Stack.end()) {
      eng::Log::Warning("Pool: the object is already released");
      return false;
    }
    m_Stack.push_back(std::move(target));
    return true;
  }
  int GetCount() const { return static_cast<int>(m_Stack.size()); }
  bool Contains(const T& target) const { return std::find(m_Stack.begin(), m_Stack.end(), target) != m_Stack.end(); }
  // Empties the stack without destroying anything.
  void Dispose() { m_Stack.clear(); }

 private:
  std::function<T()> m_OnGet;
  std::vector<T> m_Stack;  // last released on top
};

}  // namespace Game::Framework
