#pragma once
// Where a guide's hole goes, in the UI's world space: the centre of a UI node's rectangle,
// or a scene object's position seen through the main camera.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Game::GuideTarget {

bool IsUiNode(const eng::Transform& t);
eng::Vector3 UiPoint(const eng::Transform& t);
// A world point of the scene (not of the UI) on the UI.
eng::Vector3 UiPointOfWorld(eng::Vector3 world);

}  // namespace Game::GuideTarget
