#include "screens/level/WinEffectView.h"

#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(WinEffectView);

}  // namespace Game
