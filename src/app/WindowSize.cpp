/*
 * Stores the window size as text such as "750x1334" under one preference key and reads it back,
 * with 100 pixels as the least width and height both ways.
 */
#include "app/WindowSize.h"

#include <cstdio>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"

namespace app {

std::optional<eng::PixelSize> WindowSize::Stored() {
  std::string text = eng::PlayerPrefs::GetString(kKey, "");
  int w = 0, h = 0;
  // A missing key gives empty text, which yields no numbers and so no size.
  if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w < 100 || h < 100 || w > 16384 || h > 16384)
    return std::nullopt;
  return eng::PixelSize{w, h};
}

void WindowSize::KeepWhenResized(eng::App& app) {
  app.onWindowResized.Add(eng::Action<int, int>([](int w, int h) {
    if (!eng::Screen::windowSizeKept() || w < 100 || h < 100) return;
    eng::PlayerPrefs::SetString(kKey, std::to_string(w) + "x" + std::to_string(h));
  }));
}

}  // namespace app
