/*
 * Drives the Task red dot from the current task record. The check runs on registration and on each
 * later CheckChange for Task, not by itself when the record changes.
 */
#include "data/system/TaskSystem.h"

#include "data/config/RedDotType.h"
#include "data/player/TaskData.h"
#include "data/system/RedDotSystem.h"

namespace Game {

void TaskSystem::OnLoad() {
  RedDotSystem::instance()->AddCheckFunction(cfg::RedDotType::Task, [] { return TaskSystem::instance()->CheckTask(); });
}

void TaskSystem::OnUnload() { RedDotSystem::instance()->RemoveCheckFunction(cfg::RedDotType::Task); }

bool TaskSystem::CheckTask() const {
  const TaskInfo& task = TaskData::instance()->GetTask();
  if (task.state == Enum::TaskState::Done || task.state == Enum::TaskState::Receive) return false;
  return task.isNew;
}

}  // namespace Game
