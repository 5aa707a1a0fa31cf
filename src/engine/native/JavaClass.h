/*
 * Turns C++ arguments into Java values, forwards them to the bridge's current native side and
 * converts the result back. The side is fetched on each call, so a handle kept across
 * SetNativeSide talks to the new one.
 */
#pragma once
// A handle on a Java class by name: static calls and fields, and construction of objects.
#include <memory>
#include <string>

#include "engine/native/JavaBridge.h"
#include "engine/native/JavaObject.h"

namespace eng {

class JavaClass {
 public:
  explicit JavaClass(std::string name) : m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... a) const {
    return FromJava<R>(JavaBridge::nativeSide()->CallStatic(m_name, method, MakeJavaArgs(std::forward<A>(a)...)));
  }
  template <class R>
  R GetStatic(const std::string& field) const {
    return FromJava<R>(JavaBridge::nativeSide()->GetStatic(m_name, field));
  }
  template <class... A>
  std::shared_ptr<JavaObject> New(A&&... a) const {
    // The object keeps only the class name and this id, which means something only to the side
    // that issued it.
    auto id = JavaBridge::nativeSide()->NewObject(m_name, MakeJavaArgs(std::forward<A>(a)...));
    return std::make_shared<JavaObject>(m_name, id);
  }

 private:
  std::string m_name;
};

}  // namespace eng
