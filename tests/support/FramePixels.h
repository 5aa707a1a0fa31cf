#pragma once
// The frame as a headless renderer leaves it, read back through a screenshot (xRGB, top row
// first, alpha set).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "support/TempDir.h"

namespace test {

inline std::vector<uint32_t> ReadFrame(eng::Renderer& r) {
  TempDir temp;
  const std::string path = (temp.path() / "frame.png").string();
  std::vector<uint32_t> out;
  if (!r.SaveScreenshot(path)) return out;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      out.push_back(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] | 0xFF000000u);
  SDL_FreeSurface(s);
  return out;
}

}  // namespace test
