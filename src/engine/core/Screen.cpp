#include "engine/core/Screen.h"

#include <SDL.h>

namespace eng {

void Screen::SetSleepTimeout(int seconds) {
  s_sleepTimeout = seconds;
  // A desktop knows only "keep the display on" or its own setting.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (seconds == NeverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

}  // namespace eng
