#pragma once
// The native part of the program behind the Java bridge. A real phone, the desktop
// stand-in and the test fake implement it. Calls come from the main thread; reports go
// back through the proxies passed as arguments, on the native side's own threads.
#include <cstdint>
#include <string>

#include "engine/native/JavaValue.h"

namespace eng {

class NativeSide {
 public:
  virtual ~NativeSide() = default;
  // Each throws JavaException for an unknown class, method, field or object.
  virtual JavaValue CallStatic(const std::string& className, const std::string& method, const JavaArgs& args) = 0;
  // The value of a static field of the class.
  virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
  // Constructs an object of the class; returns its id on this side.
  virtual std::int64_t NewObject(const std::string& className, const JavaArgs& args) = 0;
  // Calls a method of an object made by NewObject.
  virtual JavaValue CallInstance(const std::string& className, std::int64_t id, const std::string& method,
                                 const JavaArgs& args) = 0;
};

}  // namespace eng
