#pragma once
// The single task record, stored as one JSON object. A store without one starts with a new,
// unsaved record.
#include "data/player/TaskInfo.h"
#include "framework/core/Singleton.h"

namespace Game {

class TaskData : public Framework::Singleton<TaskData> {
 public:
  static constexpr const char* KEY_TASK = "KEY_TASK";
  static constexpr const char* KEY_TASK_UNLOCK = "KEY_TASK_UNLOCK";

  TaskData();

  TaskInfo m_Task;

  void Save() const { StoredList::Write(KEY_TASK, m_Task); }
  TaskInfo& GetTask() { return m_Task; }
};

}  // namespace Game
