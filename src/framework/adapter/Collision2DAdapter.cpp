/*
 * Registers the collision adapter as a component; its behaviour is inline in the header.
 */
#include "framework/adapter/Collision2DAdapter.h"

#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(Collision2DAdapter);

}  // namespace Game::Framework
