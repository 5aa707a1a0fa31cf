#pragma once
// Brings the level editor in: lets the level's board scene go (after a test play), loads the
// pass-type table and the editor's view. It reports no progress and names no loading view,
// so the one handed over last covers the switch.
#include "framework/module/ModuleLoader.h"

namespace Game {

class GameEditLoader : public Framework::ModuleLoader {
 public:
  eng::Routine Load() override;
  // Unloads "GameEditView", and with it the palette, the placed pieces and the markers.
  void UnLoad() override;
};

}  // namespace Game
