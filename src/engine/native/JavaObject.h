#pragma once
// A Java object made on the native side: instance calls by method name.
#include <cstdint>
#include <string>

#include "engine/native/JavaBridge.h"

namespace eng {

class JavaObject {
 public:
  JavaObject(std::string className, std::int64_t id) : m_className(std::move(className)), m_id(id) {}
  const std::string& className() const { return m_className; }
  std::int64_t id() const { return m_id; }

  template <class R = void, class... A>
  R Call(const std::string& method, A&&... a) const {
    return FromJava<R>(
        JavaBridge::nativeSide()->CallInstance(m_className, m_id, method, MakeJavaArgs(std::forward<A>(a)...)));
  }

 private:
  std::string m_className;
  std::int64_t m_id;
};

}  // namespace eng
