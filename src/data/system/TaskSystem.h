#pragma once
// The Task red dot over the single task record. The task rules themselves are not part of
// the game yet: progress, taking and the task guide do nothing.
#include "data/player/TaskInfo.h"
#include "data/player/TaskType.h"
#include "data/system/ISystem.h"
#include "engine/core/Math.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class TaskSystem : public Framework::MonoSingleton<TaskSystem>, public ISystem {
 public:
  void OnLoad() override;
  void OnUnload() override;
  // A task neither done nor taken that is still new.
  bool CheckTask() const;

  void progress(Enum::TaskType, int) {}
  void Receive(bool, eng::Vector3) {}
  void CheckContinueGuide() {}
  void progressGuide(int) {}
  void progressNext(TaskInfo&) {}
  bool StartTaskGuide() { return false; }
  bool HasGuide() const { return false; }
};

}  // namespace Game
