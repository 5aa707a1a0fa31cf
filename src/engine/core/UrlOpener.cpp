/*
 * Routes a URL to the installed handler if there is one, otherwise to SDL. The handler's answer is
 * returned as is, and it is asked before the headless check, so it works without an App.
 */
#include "engine/core/UrlOpener.h"

#include <SDL.h>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
UrlOpener::Handler& Installed() {
  static UrlOpener::Handler handler;
  return handler;
}
}  // namespace

bool UrlOpener::Open(const std::string& url) {
  if (Installed()) return Installed()(url);
  App* app = App::TryCurrent();
  // Having no current App counts as headless.
  if (!app || app->options().headless) {
    Log::Info("headless: not opening " + url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("could not open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void UrlOpener::SetHandler(Handler handler) { Installed() = std::move(handler); }

}  // namespace eng
