#pragma once
// A value with a change callback that can be silenced; no storage. Copied by value.
#include "engine/core/Delegate.h"

namespace Game::Framework {

template <class T>
struct NotifyData {
  eng::Action<T> OnDataChange;

  const T& Value() const { return m_value; }
  void SetValue(T v) {
    m_value = std::move(v);
    if (!m_stopNotify && OnDataChange) OnDataChange(m_value);
  }
  void DisableNotify() { m_stopNotify = true; }
  void EnableNotify() { m_stopNotify = false; }
  // Calls back whatever the silence flag holds.
  void NotifyDataChange() {
    if (OnDataChange) OnDataChange(m_value);
  }

 private:
  T m_value{};
  bool m_stopNotify = false;
};

}  // namespace Game::Framework
