#pragma once
// A plain singleton for the life of the process, made on first access (player-data classes
// read their stored values in their constructor). T has a public parameterless constructor.
#include <memory>

#include "framework/core/BaseObject.h"

namespace Game::Framework {

template <class T>
class Singleton : public BaseObject {
 public:
  static T* instance() {
    if (!s_Instance) s_Instance = std::make_unique<T>();
    return s_Instance.get();
  }
  // Drops the instance, so the next access builds it again from the stored preferences
  // (tests that restart the game over the same store).
  static void ResetInstance() { s_Instance.reset(); }

 private:
  static inline std::unique_ptr<T> s_Instance;
};

}  // namespace Game::Framework
