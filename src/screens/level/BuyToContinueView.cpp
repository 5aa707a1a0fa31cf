#include "screens/level/BuyToContinueView.h"

#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(BuyToContinueView);

}  // namespace Game
