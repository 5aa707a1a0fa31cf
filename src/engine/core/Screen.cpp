/*
 * Records display requests and passes them to SDL or the renderer when those are present, so a
 * request can still be read back when nothing could act on it.
 */
#include "engine/core/Screen.h"

#include <SDL.h>

#include "engine/core/App.h"
#include "engine/render/Renderer.h"

namespace eng {

void Screen::SetSleepTimeout(int seconds) {
  s_sleepTimeout = seconds;
  // A desktop knows only "keep the display on" or its own setting.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  // Every value other than NeverSleep, 30 as much as -2, hands control back to the system's screen
  // saver.
  if (seconds == NeverSleep) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

namespace {
int s_requestedWidth = 0;
int s_requestedHeight = 0;
bool s_windowSizeKept = true;
}  // namespace

int Screen::requestedWidth() { return s_requestedWidth; }
int Screen::requestedHeight() { return s_requestedHeight; }
void Screen::SetWindowSizeKept(bool kept) { s_windowSizeKept = kept; }
bool Screen::windowSizeKept() { return s_windowSizeKept; }

void Screen::SetResolution(int width, int height) {
  s_requestedWidth = width;
  s_requestedHeight = height;
  if (App* app = App::TryCurrent())
    if (Renderer* r = app->renderer()) r->SetWindowSize(width, height);
}

}  // namespace eng
