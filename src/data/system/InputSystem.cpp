/*
 * Hooks the system's Update to its adapter when it initialises.
 */
#include "data/system/InputSystem.h"

namespace Game {

void InputSystem::OnInit() { adapter()->update = ENG_METHOD(this, Update); }

}  // namespace Game
