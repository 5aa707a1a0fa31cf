#pragma once
// The iOS purchasing bridge's native entry points; empty in this build, which has no iOS
// side.
#include <string>

namespace Game {

// The native report: a text (data, length bytes) and a report code.
using PurchasingCallback = void (*)(const char* data, int code, int length);

class Externs {
 public:
  Externs() = delete;
  static void setPurchasingCallback(PurchasingCallback callback);
  static void setNativeNotice(bool value);
  static void purchase(const std::string& productInfo);
};

}  // namespace Game
