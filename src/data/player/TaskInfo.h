#pragma once
// The one task record: its row, progress values, state and "new" flag.
#include <vector>

#include "data/player/StoredList.h"
#include "data/player/TaskState.h"

namespace Game {

struct TaskInfo {
  int id = 0;
  std::vector<int> values;
  Enum::TaskState state = Enum::TaskState::UnDone;
  bool isNew = false;
};

GAME_STORED_RECORD(TaskInfo, id, values, state, isNew)

}  // namespace Game
