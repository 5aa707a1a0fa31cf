#pragma once
// The notice of a control (a button's click, a slider's value): listeners added by code,
// removed by delegate equality. Listeners are not carried over when a control is cloned.
#include "engine/core/Delegate.h"

namespace eng {

template <class... Args>
class UIEvent : public Event<Args...> {
 public:
  void AddListener(typename Event<Args...>::Handler h) { this->Add(std::move(h)); }
  void RemoveListener(const typename Event<Args...>::Handler& h) { this->Remove(h); }
  void RemoveAllListeners() { this->Clear(); }
};

}  // namespace eng
