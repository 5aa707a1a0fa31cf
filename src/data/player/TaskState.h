#pragma once
// Where the task record stands.
#include <cstdint>

namespace Game::Enum {

enum class TaskState : int32_t {
  UnDone = 0,
  Done = 1,
  Receive = 2,
};

}  // namespace Game::Enum
