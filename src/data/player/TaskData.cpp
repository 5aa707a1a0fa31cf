/*
 * Takes the stored task record, or starts one with a single zero progress value.
 */
#include "data/player/TaskData.h"

namespace Game {

TaskData::TaskData() {
  if (auto stored = StoredList::Read<TaskInfo>(KEY_TASK)) {
    m_Task = std::move(*stored);
  } else {
    m_Task.values = {0};
    m_Task.isNew = true;
  }
}

}  // namespace Game
