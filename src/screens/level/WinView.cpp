#include "screens/level/WinView.h"

#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(WinView);

}  // namespace Game
