#pragma once
// What a task's progress counts.
#include <cstdint>

namespace Game::Enum {

enum class TaskType : int32_t {
  Level = 0,
  Achievement = 1,
};

}  // namespace Game::Enum
