#pragma once
// A plain stack pool. Get pops an idle object or makes one; Release keeps it idle. An
// object the pool already holds is refused on a second release (logged), so it can
// never be handed out twice.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Log.h"

namespace Game {

template <class T>
class ObjectPool {
 public:
  ObjectPool(std::function<T()> actionOnGet, std::function<void(T)> actionOnRelease)
      : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

  T Get() {
    if (!m_Stack.empty()) {
      T top = std::move(m_Stack.back());
      m_Stack.pop_back();
      return top;
    }
    ++countAll;
    return m_ActionOnGet();
  }

  // Returns false when the object was refused (already in the pool).
  bool Release(T element) {
    if (std::find(m_Stack.begin(), m_Stack.end(), element) != m_Stack.end()) {
      eng::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
      return false;
    }
    if (m_ActionOnRelease) m_ActionOnRelease(element);
    m_Stack.push_back(std::move(element));
    return true;
  }

  int countInactive() const { return static_cast<int>(m_Stack.size()); }
  int countActive() const { return countAll - countInactive(); }
  std::vector<T>& GetStack() { return m_Stack; }
  // Empties the stack; countAll is kept.
  void Clean() { m_Stack.clear(); }

  int countAll = 0;

 private:
  std::vector<T> m_Stack;
  std::function<T()> m_ActionOnGet;
  std::function<void(T)> m_ActionOnRelease;
};

}  // namespace Game
