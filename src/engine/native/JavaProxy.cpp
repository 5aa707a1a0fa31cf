/*
 * Runs a bound method under a recursive lock, so it may invoke its own proxy again.
 */
#include "engine/native/JavaProxy.h"

namespace eng {

JavaValue JavaProxy::Invoke(const std::string& method, const JavaArgs& args) {
  std::lock_guard lock(m_mutex);
  auto it = m_methods.find(method);
  if (it == m_methods.end()) return JavaValue{};
  return it->second(args);
}

}  // namespace eng
