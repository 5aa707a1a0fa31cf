#pragma once
// Marks the object that hears the scene's sources; the mixer has one output, so it only
// needs to exist.
#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {
  ENG_COMPONENT(AudioListener)
};

}  // namespace eng
