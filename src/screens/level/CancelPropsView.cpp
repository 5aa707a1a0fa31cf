#include "screens/level/CancelPropsView.h"

#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(CancelPropsView);

}  // namespace Game
