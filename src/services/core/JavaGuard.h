#pragma once
// The boundary with the native side: a Java call that throws is logged and answers a safe
// default, so a missing class or a native fault never reaches game code.
#include <exception>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace Game::JavaGuard {

void LogFailure(const std::string& what, const std::exception& e);
void LogUnknownFailure(const std::string& what);

// Runs the call; on an exception logs it and returns fallback. True/false for void calls:
// whether the call went through.
template <class F, class R = std::invoke_result_t<F&>>
auto Call(const std::string& what, F&& f, std::conditional_t<std::is_void_v<R>, bool, R> fallback = {}) {
  try {
    if constexpr (std::is_void_v<R>) {
      f();
      return true;
    } else {
      return f();
    }
  } catch (const std::exception& e) {
    LogFailure(what, e);
  } catch (...) {
    LogUnknownFailure(what);
  }
  return fallback;
}

}  // namespace Game::JavaGuard
