#pragma once
// The controller of one level in play. Module "Game" makes one per load: its loader runs
// Load() behind the loading view and UnLoad() when it goes, the module's load and unload
// steps call Activate() and Deactivate(). This form builds no board yet, so a switch to
// "Game" and back runs the whole module cycle.
#include "engine/core/Routine.h"
#include "framework/core/BaseObject.h"

namespace Game {

class GameSystem : public Framework::BaseObject {
 public:
  eng::Routine Load();
  void Activate() {}
  void Deactivate() {}
  void UnLoad() {}
};

}  // namespace Game
