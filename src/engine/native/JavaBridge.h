#pragma once
// Which native side the Java bridge talks to: the desktop stand-in unless a test or a
// platform installs another.
#include <memory>

#include "engine/native/NativeSide.h"

namespace eng {

class JavaBridge {
 public:
  static std::shared_ptr<NativeSide> nativeSide();
  // nullptr goes back to a fresh desktop side.
  static void SetNativeSide(std::shared_ptr<NativeSide> side);
};

}  // namespace eng
