#include "screens/level/LoseView.h"

#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(LoseView);

}  // namespace Game
