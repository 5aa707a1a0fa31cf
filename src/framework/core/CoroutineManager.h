#pragma once
// Hosts the routines and delayed actions of objects that have no scene object of their own
// (BaseObject users, modules); one pending-action map for all of them.
#include "framework/core/MonoSingleton.h"

namespace Game::Framework {

class CoroutineManager : public MonoSingleton<CoroutineManager> {};

}  // namespace Game::Framework
