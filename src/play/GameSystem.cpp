#include "play/GameSystem.h"

namespace Game {

eng::Routine GameSystem::Load() { co_return; }

}  // namespace Game
