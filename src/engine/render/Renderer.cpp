/*
 * Draws quads, images, triangles and fills in one of two ways: straight through an SDL renderer
 * into a window, or, headless, into a memory surface by way of a held DrawList. Headless, a draw
 * normally just appends a command; Flush later culls the list, writes fills and images with
 * Blitter and leaves triangles to SDL's software renderer on the same surface. Draws belong
 * between BeginFrame and EndFrame. The clip stack, the list and its vertex and index arrays carry
 * state from call to call. Incoming y runs upwards, and FlipY turns it into rows counted from the
 * top.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"

namespace eng {

Renderer::Renderer(const AppOptions& options) {
  if (options.headless) {
    // SDL picks its video driver inside SDL_InitSubSystem, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  // SDL reads this hint as each texture is created, so it is set before there are any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("SDL video couldn't start: ") + SDL_GetError());
  }
  m_width = options.width;
  m_height = options.height;
  if (options.headless) {
    // The software renderer draws directly into this surface, which Blitter also writes. That is
    // why SDL's queue must be flushed wherever the two take turns.
    m_target = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGB888);
    m_renderer = SDL_CreateSoftwareRenderer(m_target);
  } else {
    // Placed on display 0 with no borders at first; once the window exists, the sizes are worked
    // out again for its own display and frame.
    WindowPlace place = PlaceWindow(options, 0, {});
    m_window = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) throw std::runtime_error(std::string("window couldn't open: ") + SDL_GetError());
    // A window manager's frame is known only once the window exists: make room for it.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(m_window, &top, &left, &bottom, &right) == 0 && (top || left || bottom || right)) {
      place = PlaceWindow(options, std::max(0, SDL_GetWindowDisplayIndex(m_window)), {top, left, bottom, right});
      SDL_SetWindowSize(m_window, place.width, place.height);
      SDL_SetWindowPosition(m_window, place.x, place.y);
    }
    m_width = place.pictureWidth;
    m_height = place.pictureHeight;
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Set before the software fallback, so a renderer made by the fallback counts as having no
    // vsync.
    m_vsync = m_renderer != nullptr;
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (m_renderer) {
      // The picture keeps its size in render pixels whatever the window does: SDL scales
      // it into the window with bars on two sides, and maps pointer events back through
      // the same transform.
      SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
      SDL_RenderSetIntegerScale(m_renderer, SDL_FALSE);
    }
  }
  if (!m_renderer) throw std::runtime_error(std::string("renderer couldn't start: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// The list may hold the last reference to a texture, so it is cleared while the renderer still
// exists. The software renderer likewise goes before the surface it draws on.
Renderer::~Renderer() {
  m_list.Clear();
  if (m_lastFrame) SDL_FreeSurface(m_lastFrame);
  if (m_renderer) SDL_DestroyRenderer(m_renderer);
  if (m_target) SDL_FreeSurface(m_target);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

TextRenderer& Renderer::text() { return TextRenderer::Instance(); }

// Gives the largest size of the given shape that fits: full height first, then full width if that
// is too wide. A 750x1334 shape in 1920x1040 becomes 584x1040; in 500x1040 the width of 584 is too
// much, so it becomes 500x889. Products are taken in long long so they can't overflow int, and a
// non-positive argument returns the shape as given.
PixelSize Renderer::FitWindow(int usableWidth, int usableHeight, int shapeWidth, int shapeHeight) {
  if (usableWidth <= 0 || usableHeight <= 0 || shapeWidth <= 0 || shapeHeight <= 0) return {shapeWidth, shapeHeight};
  int h = usableHeight;
  int w = static_cast<int>(static_cast<long long>(h) * shapeWidth / shapeHeight);
  if (w > usableWidth) {
    w = usableWidth;
    h = static_cast<int>(static_cast<long long>(w) * shapeHeight / shapeWidth);
  }
  return {std::max(w, 1), std::max(h, 1)};
}

Renderer::WindowPlace Renderer::PlaceWindow(const AppOptions& options, int display, WindowBorders borders) const {
  WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                    options.height,         options.width,          options.height};
  SDL_Rect usable{};
  // Without display bounds the window keeps the requested size, centred by SDL, and the picture
  // takes that size too.
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return place;
  int roomW = usable.w - borders.left - borders.right, roomH = usable.h - borders.top - borders.bottom;
  PixelSize win{options.width, options.height};
  // Without fitDisplay a window is only ever shrunk, and keeps its own shape: 1080x1920 in a room
  // of 1920x1040 becomes 585x1040.
  if (options.fitDisplay) win = FitWindow(roomW, roomH, options.shapeWidth, options.shapeHeight);
  else if (win.width > roomW || win.height > roomH) win = FitWindow(roomW, roomH, win.width, win.height);
  // The picture itself keeps the design's shape; the window may have another.
  PixelSize picture = FitWindow(win.width, win.height, options.shapeWidth, options.shapeHeight);
  // Centred in the usable area, never above its top edge, so the title bar stays reachable.
  place.x = usable.x + borders.left + std::max(0, (roomW - win.width) / 2);
  place.y = usable.y + borders.top + std::max(0, (roomH - win.height) / 2);
  place.width = win.width;
  place.height = win.height;
  place.pictureWidth = picture.width;
  place.pictureHeight = picture.height;
  return place;
}

PixelSize Renderer::windowSize() const {
  int w = 0, h = 0;
  if (m_window) SDL_GetWindowSize(m_window, &w, &h);
  return {w, h};
}

// The picture's place between the bars, found with the same fit that the logical size uses. A
// 500x1000 picture in a 1000x1000 window starts at x = 250. Headless there are no bars, so it is
// the whole picture.
Rect Renderer::pictureInWindow() const {
  if (!m_window) return Rect(0, 0, static_cast<float>(m_width), static_cast<float>(m_height));
  PixelSize win = windowSize();
  PixelSize fit = FitWindow(win.width, win.height, m_width, m_height);
  return Rect((win.width - fit.width) * 0.5f, (win.height - fit.height) * 0.5f, static_cast<float>(fit.width),
              static_cast<float>(fit.height));
}

// m_width and m_height stay as they are: the logical size scales the same picture into the new
// window. Headless this does nothing.
void Renderer::SetWindowSize(int width, int height) {
  if (m_window) SDL_SetWindowSize(m_window, width, height);
}

void Renderer::BeginFrame() {
  // Emptied before the background is added, because AddFill cuts its area to the current clip.
  m_clips.clear();
  SDL_RenderSetClipRect(m_renderer, nullptr);
  if (m_target) {
    // Held with the frame's draws: a screen whose layers cover it never pays for it.
    m_list.DropHeld();
    // Holds until a flush before the frame's end; only a frame drawn by a single flush can be
    // compared with the next one.
    m_frameWhole = true;
    uint32_t rgb = 0xFF000000u | (static_cast<uint32_t>(m_clear.R8()) << 16) |
                   (static_cast<uint32_t>(m_clear.G8()) << 8) | m_clear.B8();
    AddFill({0, 0, m_width, m_height}, rgb);
  } else {
    SDL_SetRenderDrawColor(m_renderer, m_clear.R8(), m_clear.G8(), m_clear.B8(), 255);
    SDL_RenderClear(m_renderer);
  }
  m_drawCalls = 0;
  m_drawnPixels = 0;
  TextRenderer::Instance().BeginFrame();
}

void Renderer::EndFrame() {
  // Comes before the counters are copied, since Flush is what adds to m_drawnPixels, and before
  // the capture, which reads the finished surface.
  if (m_target) Flush(true);
  m_lastDrawCalls = m_drawCalls;
  m_lastDrawnPixels = m_drawnPixels;
  // The capture is taken before SDL_RenderPresent, after which the back buffer's contents can't be
  // relied on.
  if (m_wantCapture) {
    if (m_lastFrame) SDL_FreeSurface(m_lastFrame);
    m_lastFrame = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_target) {
      SDL_RenderFlush(m_renderer);
      SDL_BlitSurface(m_target, nullptr, m_lastFrame, nullptr);
    } else {
      // The whole window as it shows, bars included: read with the logical transform off.
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(m_renderer, &ow, &oh);
      SDL_FreeSurface(m_lastFrame);
      m_lastFrame = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_RenderSetLogicalSize(m_renderer, 0, 0);
      SDL_RenderSetViewport(m_renderer, nullptr);
      SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, m_lastFrame->pixels, m_lastFrame->pitch);
      SDL_RenderSetLogicalSize(m_renderer, m_width, m_height);
    }
    m_wantCapture = false;
  }
  if (m_window) SDL_RenderPresent(m_renderer);
  else SDL_RenderFlush(m_renderer);
}

// Headless, this draws what is held so far and saves the surface. With a window it prefers the
// last captured frame and otherwise reads the renderer's current pixels. src is only borrowed; tmp
// and out are the surfaces owned here, so they alone are freed.
bool Renderer::SaveScreenshot(const std::string& path) {
  SDL_Surface* src = nullptr;
  SDL_Surface* tmp = nullptr;
  if (m_target) {
    Flush();
    SDL_RenderFlush(m_renderer);
    src = m_target;
  } else {
    if (m_lastFrame) {
      src = m_lastFrame;
    } else {
      tmp = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, tmp->pixels, tmp->pitch);
      src = tmp;
    }
  }
  // Screenshots are opaque: the frame's alpha is not meaningful.
  SDL_Surface* out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGB24, 0);
  bool ok = out && IMG_SavePNG(out, path.c_str()) == 0;
  if (!ok) Log::Warning(Format("screenshot '{0}' couldn't be saved: {1}", path, SDL_GetError()));
  if (out) SDL_FreeSurface(out);
  if (tmp) SDL_FreeSurface(tmp);
  return ok;
}

// Corners run bottom left, bottom right, top right, top left. Headless, an upright quad goes to
// DrawImage and any other is held as two triangles; with a window, SDL draws both kinds at once. A
// null texture means the plain white one, so the tint alone gives the colour.
void Renderer::DrawQuad(Texture* texture, const Rect& src, const Vector2 c[4], Color tint, bool once) {
  if (tint.a <= 0.0f) return;
  if (!texture) texture = Texture::White().get();
  ++m_drawCalls;
  // Compared exactly, and a mirrored quad fails the last two tests, so it takes the triangle
  // route.
  bool axisAligned = c[0].y == c[1].y && c[0].x == c[3].x && c[1].x == c[2].x && c[2].y == c[3].y && c[1].x > c[0].x &&
                     c[3].y > c[0].y;
  if (axisAligned && m_target && DrawImage(*texture, src, c, tint, once)) return;
  float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
  float u0 = src.x / tw, u1 = (src.x + src.width) / tw, v0 = src.y / th, v1 = (src.y + src.height) / th;
  if (m_target && !axisAligned) {
    if (!texture->surface()) return;
    // v is stored upside down because DrawHeldGeometry turns it over again: a v0 of 0.25 is held
    // as 0.75 and drawn as 0.25.
    const Vertex v[4] = {
        {c[0], tint, {u0, 1 - v1}}, {c[1], tint, {u1, 1 - v1}}, {c[2], tint, {u1, 1 - v0}}, {c[3], tint, {u0, 1 - v0}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    AddGeometry(texture, v, 4, idx, 6);
    return;
  }
  SDL_Texture* tex = texture->Get(m_renderer);
  if (!tex) return;
  // Reached headless only when DrawImage has refused the quad. The held draws lie beneath this
  // one, so they are drawn first, and SDL's clip is set here because ApplyClip leaves it alone
  // when headless.
  if (m_target) {
    Flush();
    UseSdlClip(!m_clips.empty(), SdlClip());
  }
  if (axisAligned) {
    SDL_SetTextureColorMod(tex, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(tex, tint.A8());
    SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.width),
               static_cast<int>(src.height)};
    SDL_FRect d{c[0].x, FlipY(c[3].y), c[1].x - c[0].x, c[3].y - c[0].y};
    SDL_RenderCopyF(m_renderer, tex, &s, &d);
    return;
  }
  SDL_Color col{tint.R8(), tint.G8(), tint.B8(), tint.A8()};
  SDL_Vertex v[4] = {
      {{c[0].x, FlipY(c[0].y)}, col, {u0, v1}},
      {{c[1].x, FlipY(c[1].y)}, col, {u1, v1}},
      {{c[2].x, FlipY(c[2].y)}, col, {u1, v0}},
      {{c[3].x, FlipY(c[3].y)}, col, {u0, v0}},
  };
  // The vertices carry the tint here. Modulation stays on an SDL texture between draws, so one
  // left by an upright quad would tint this a second time.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(m_renderer, tex, v, 4, idx, 6);
}

// Returns false to hand the quad back to SDL, and true when it is dealt with, which includes a
// size that rounds to nothing.
bool Renderer::DrawImage(Texture& texture, const Rect& src, const Vector2 c[4], Color tint, bool once) {
  int sx = static_cast<int>(src.x), sy = static_cast<int>(src.y);
  int sw = static_cast<int>(src.width), sh = static_cast<int>(src.height);
  // The size is rounded apart from the position, so an image keeps its size wherever it lands:
  // 10.4 wide at x = 0.3 is 10 pixels, where rounding both edges would give 11.
  int dw = static_cast<int>(std::lround(c[1].x - c[0].x)), dh = static_cast<int>(std::lround(c[3].y - c[0].y));
  if (!texture.valid() || sw <= 0 || sh <= 0 || sx < 0 || sy < 0 || sx + sw > texture.width() ||
      sy + sh > texture.height()) {
    return false;
  }
  if (dw <= 0 || dh <= 0) return true;
  if ((dw != sw || dh != sh) && (dw > 4096 || dh > 4096)) return false;  // beyond what Baked makes
  PixelRect to{static_cast<int>(std::lround(c[0].x)), static_cast<int>(std::lround(FlipY(c[3].y))), dw, dh};
  uint32_t argb = (static_cast<uint32_t>(tint.A8()) << 24) | (static_cast<uint32_t>(tint.R8()) << 16) |
                  (static_cast<uint32_t>(tint.G8()) << 8) | tint.B8();
  // A one-colour image (a mask, a plain panel) is a fill: nothing to resample or read.
  if (uint32_t colour = 0; texture.solid(colour)) {
    AddFill(to, Blitter::Tinted(colour, argb));
    return true;
  }
  DrawCommand& d = m_list.Add();
  d.kind = DrawCommand::Kind::Image;
  d.to = to;
  d.area = PixelRect::Intersect(ClipPixels(), to);
  d.argb = argb;
  d.texture = &texture;
  d.serial = texture.serial();
  d.sx = sx, d.sy = sy, d.sw = sw, d.sh = sh;
  d.once = once;
  // Only the tint's alpha matters here: a colour tint leaves opaque pixels opaque, while any lower
  // alpha lets the pixels beneath show, so cover stays empty.
  if ((argb >> 24) == 255) {
    // The image's opaque core, within the region drawn, where it lands (a resample keeps a
    // pixel opaque when every tap it reads is).
    PixelRect core = PixelRect::Intersect(texture.opaqueCore(), {sx, sy, sw, sh});
    if (!core.empty()) {
      // Moves the core from texture to region coordinates: a core starting at x = 20 in a region
      // starting at 16 begins 4 pixels in, and unscaled with to.x = 100 it lands at 104.
      PixelRect cover{core.x - sx, core.y - sy, core.w, core.h};
      if (dw != sw || dh != sh) {
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        Blitter::ResampledRange(cover.x, cover.x + cover.w, sw, dw, x0, x1);
        Blitter::ResampledRange(cover.y, cover.y + cover.h, sh, dh, y0, y1);
        cover = {x0, y0, x1 - x0, y1 - y0};
      }
      d.cover = PixelRect::Intersect(d.area, {to.x + cover.x, to.y + cover.y, cover.w, cover.h});
    }
  }
  // lock gives null for a texture that no shared_ptr owns.
  d.keep = texture.weak_from_this().lock();
  if (!d.keep) Flush();  // nothing would keep it alive until the frame ends
  return true;
}

// A clear colour changes nothing, so it is not held. Only a fully opaque fill claims to cover its
// area; a wrong claim would make Cull drop draws that still show through.
void Renderer::AddFill(const PixelRect& r, uint32_t argb) {
  if ((argb >> 24) == 0) return;
  DrawCommand& d = m_list.Add();
  d.kind = DrawCommand::Kind::Fill;
  d.to = r;
  d.area = PixelRect::Intersect(ClipPixels(), r);
  d.argb = argb;
  if ((argb >> 24) == 255) d.cover = d.area;
}

// Culls the held draws, then draws the remaining parts in list order. Only the flush that ends an
// unbroken frame keeps the list for comparison. After a flush in mid-frame, m_lastKept is false,
// so the next frame is drawn without comparison, and the one after it can be compared again if
// that frame was whole.
void Renderer::Flush(bool frameEnd) {
  if (m_list.empty()) return;
  // Anything SDL still has queued from a direct draw must land before Blitter writes over it.
  SDL_RenderFlush(m_renderer);
  const bool whole = frameEnd && m_frameWhole && !m_drawEverything;
  // Comparing is valid only if the surface still holds exactly what the kept list drew, which is
  // what m_lastKept records.
  m_list.Cull(m_height, !m_drawEverything, whole && m_lastKept);
  const PixelSpan target = TargetPixels();
  bool sdlQueued = false;
  for (const DrawCommand& d : m_list.commands()) {
    if (d.parts == 0) continue;
    const uint32_t end = d.firstPart + d.parts;
    for (uint32_t i = d.firstPart; i < end; ++i)
      m_drawnPixels += static_cast<int64_t>(m_list.part(i).w) * m_list.part(i).h;
    // Triangles are drawn whole even if just a part shows. They never match in a comparison, so
    // their area counts as changed and the draws above them there are redrawn as well.
    if (d.kind == DrawCommand::Kind::Geometry) {
      DrawHeldGeometry(d);
      sdlQueued = true;
      continue;
    }
    // SDL's queued draws land first, so the order of drawing holds.
    if (sdlQueued) SDL_RenderFlush(m_renderer), sdlQueued = false;
    if (d.kind == DrawCommand::Kind::Fill) {
      for (uint32_t i = d.firstPart; i < end; ++i) Blitter::Fill(target, m_list.part(i), d.to, d.argb);
      continue;
    }
    Texture* image = d.texture;
    int sx = d.sx, sy = d.sy;
    if (d.to.w != d.sw || d.to.h != d.sh) {
      bool direct = d.once;
      // Baked either returns an image already at the target size or sets direct, which asks for
      // resampling on the spot.
      if (!direct) image = d.texture->Baked(sx, sy, d.sw, d.sh, d.to.w, d.to.h, &direct);
      if (direct) {
        DrawResampled(d, target);
        continue;
      }
      if (!image) continue;
      // The baked image holds just the region, so reading starts at its corner.
      sx = sy = 0;
    }
    SDL_Surface* s = image->surface();
    if (!s) continue;  // an image whose file turned out broken draws nothing
    const int stride = s->pitch / 4;
    // Points at the region's first pixel; the stride stays that of the whole image, so each step
    // down lands on the same column.
    ConstPixelSpan from{static_cast<const uint32_t*>(s->pixels) + static_cast<std::ptrdiff_t>(sy) * stride + sx, d.to.w,
                        d.to.h, stride};
    // An opaque image drawn untinted replaces what lies beneath: nothing to blend.
    const bool copy = d.argb == 0xFFFFFFFFu && image->opaque();
    // Untinted, the opaque core of an image is a copy too; only its rim is blended.
    const bool copyCore = !copy && d.argb == 0xFFFFFFFFu && !d.cover.empty();
    for (uint32_t i = d.firstPart; i < end; ++i) {
      const PixelRect& part = m_list.part(i);
      if (copy) {
        Blitter::Copy(target, part, from, d.to.x, d.to.y);
        continue;
      }
      const PixelRect core = copyCore ? PixelRect::Intersect(part, d.cover) : PixelRect{};
      if (core.empty()) {
        Blitter::Blend(target, part, from, d.to.x, d.to.y, d.argb);
        continue;
      }
      Blitter::Copy(target, core, from, d.to.x, d.to.y);
      const int partBottom = part.y + part.h, coreBottom = core.y + core.h;
      // The four strips round the core, with no overlap, since blending a pixel twice would change
      // it. For a part of 100x50 at the origin with a core of 80x40 at (10, 5): 100x5 above and
      // below, 10x40 at the left and right. Empty strips are skipped.
      const PixelRect rim[4] = {{part.x, part.y, part.w, core.y - part.y},
                                {part.x, coreBottom, part.w, partBottom - coreBottom},
                                {part.x, core.y, core.x - part.x, core.h},
                                {core.x + core.w, core.y, part.x + part.w - core.x - core.w, core.h}};
      for (const PixelRect& r : rim)
        if (!r.empty()) Blitter::Blend(target, r, from, d.to.x, d.to.y, d.argb);
    }
  }
  if (sdlQueued) SDL_RenderFlush(m_renderer);
  // Keep lets go of the textures but leaves the commands to compare with; Clear forgets the
  // previous list too.
  if (whole) m_list.Keep();
  else m_list.Clear();
  m_lastKept = whole;
  if (!frameEnd) m_frameWhole = false;
  // Held triangles index into these arrays, so they are emptied only once the list has been drawn.
  m_listVertices.clear();
  m_listIndices.clear();
}

void Renderer::DrawResampled(const DrawCommand& d, const PixelSpan& target) {
  SDL_Surface* s = d.texture->surface();
  if (!s) return;
  const int stride = s->pitch / 4;
  const ConstPixelSpan from{static_cast<const uint32_t*>(s->pixels) + static_cast<std::ptrdiff_t>(d.sy) * stride + d.sx,
                            d.sw, d.sh, stride};
  // The same pixels as a copy would give: an opaque image drawn untinted replaces what lies beneath.
  const bool copy = d.argb == 0xFFFFFFFFu && d.texture->opaque();
  for (uint32_t i = d.firstPart; i < d.firstPart + d.parts; ++i) {
    const PixelRect& part = m_list.part(i);
    // The region is counted from the image's top left: with to.y = 100 and part.y = 120 it starts
    // at row 20, and the callback adds to.y again to land on row 120.
    const PixelRect region{part.x - d.to.x, part.y - d.to.y, part.w, part.h};
    Blitter::ResampleRegion(from, d.to.w, d.to.h, region, [&](int y, const uint32_t* row) {
      const ConstPixelSpan line{row, part.w, 1, part.w};
      const PixelRect at{part.x, d.to.y + y, part.w, 1};
      if (copy) Blitter::Copy(target, at, line, part.x, d.to.y + y);
      else Blitter::Blend(target, at, line, part.x, d.to.y + y, d.argb);
    });
  }
}

void Renderer::DrawHeldGeometry(const DrawCommand& d) {
  SDL_Texture* tex = d.texture ? d.texture->Get(m_renderer) : nullptr;
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  // Scratch space that keeps its capacity between draws. SDL_RenderGeometry copies the vertices
  // into its queue, so the next draw may refill it before a flush.
  thread_local std::vector<SDL_Vertex> v;
  v.clear();
  for (uint32_t i = d.firstVertex; i < d.firstVertex + d.vertices; ++i) {
    const Vertex& x = m_listVertices[i];
    v.push_back({{x.position.x, FlipY(x.position.y)},
                 {x.color.R8(), x.color.G8(), x.color.B8(), x.color.A8()},
                 {x.uv.x, 1.0f - x.uv.y}});
  }
  UseSdlClip(d.clipped, d.sdlClip);
  // v holds this draw's vertices alone, so its indices, counted from its own first vertex, need no
  // offset. With no indices, SDL takes the vertices in threes.
  SDL_RenderGeometry(m_renderer, tex, v.data(), static_cast<int>(v.size()),
                     d.indices ? &m_listIndices[d.firstIndex] : nullptr, static_cast<int>(d.indices));
}

void Renderer::UseSdlClip(bool clipped, const PixelRect& r) {
  SDL_Rect s{r.x, r.y, r.w, r.h};
  SDL_RenderSetClipRect(m_renderer, clipped ? &s : nullptr);
}

// SDL gives the pitch in bytes and PixelSpan wants pixels, four bytes each. Needs m_target, so it
// is for headless use only.
PixelSpan Renderer::TargetPixels() const {
  return {static_cast<uint32_t*>(m_target->pixels), m_target->w, m_target->h, m_target->pitch / 4};
}

// The current clip in whole pixels, cut to the screen. The start is rounded down and the size up:
// x = 10.5 with width 50.2 becomes columns 10 to 60.
PixelRect Renderer::ClipPixels() const {
  PixelRect screen{0, 0, m_width, m_height};
  if (m_clips.empty()) return screen;
  const Rect& r = m_clips.back();
  PixelRect cr{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(FlipY(r.y + r.height))),
               static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
  return PixelRect::Intersect(screen, cr);
}

void Renderer::DrawGeometry(Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
  if (vertices.empty()) return;
  if (m_target) {
    ++m_drawCalls;
    AddGeometry(texture, vertices.data(), vertices.size(), indices.data(), indices.size());
    return;
  }
  SDL_Texture* tex = texture ? texture->Get(m_renderer) : nullptr;
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  std::vector<SDL_Vertex> v;
  v.reserve(vertices.size());
  for (auto& x : vertices)
    v.push_back({{x.position.x, FlipY(x.position.y)},
                 {x.color.R8(), x.color.G8(), x.color.B8(), x.color.A8()},
                 {x.uv.x, 1.0f - x.uv.y}});
  ++m_drawCalls;
  SDL_RenderGeometry(m_renderer, tex, v.data(), static_cast<int>(v.size()), indices.empty() ? nullptr : indices.data(),
                     static_cast<int>(indices.size()));
}

// Needs at least one vertex, as the bounds start from the first. No cover is set, so triangles
// never hide the draws beneath them.
void Renderer::AddGeometry(Texture* texture, const Vertex* vertices, size_t count, const int* indices,
                           size_t indexCount) {
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
  }
  DrawCommand& d = m_list.Add();
  d.kind = DrawCommand::Kind::Geometry;
  // A pixel of margin round the triangles' bounds: only wholly covered geometry is left out.
  PixelRect bounds{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(FlipY(y1))) - 1,
                   static_cast<int>(std::ceil(x1) - std::floor(x0)) + 3,
                   static_cast<int>(std::ceil(y1) - std::floor(y0)) + 3};
  d.area = PixelRect::Intersect(ClipPixels(), bounds);
  d.texture = texture;
  d.serial = texture ? texture->serial() : 0;
  d.keep = texture ? texture->weak_from_this().lock() : nullptr;
  d.clipped = !m_clips.empty();
  d.sdlClip = SdlClip();
  // The offsets are taken before the arrays grow, so they mark where this draw's data begins. The
  // data is copied because the caller's arrays may be gone by the time of the flush.
  d.firstVertex = static_cast<uint32_t>(m_listVertices.size());
  d.vertices = static_cast<uint32_t>(count);
  d.firstIndex = static_cast<uint32_t>(m_listIndices.size());
  d.indices = static_cast<uint32_t>(indexCount);
  m_listVertices.insert(m_listVertices.end(), vertices, vertices + count);
  m_listIndices.insert(m_listIndices.end(), indices, indices + indexCount);
  if (texture && !d.keep) Flush();  // nothing would keep it alive until the frame ends
}

void Renderer::FillRect(const Rect& r, Color c) {
  if (c.a <= 0.0f) return;
  ++m_drawCalls;
  if (m_target) {
    // Both edges are rounded, not the size, so fills that share an edge meet without a gap or
    // overlap: 0 to 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20.
    int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
    int y0 = static_cast<int>(std::lround(FlipY(r.y + r.height))), y1 = static_cast<int>(std::lround(FlipY(r.y)));
    PixelRect area{x0, y0, x1 - x0, y1 - y0};
    if (area.empty()) return;
    uint32_t argb = (static_cast<uint32_t>(c.A8()) << 24) | (static_cast<uint32_t>(c.R8()) << 16) |
                    (static_cast<uint32_t>(c.G8()) << 8) | c.B8();
    AddFill(area, argb);
    return;
  }
  SDL_SetRenderDrawColor(m_renderer, c.R8(), c.G8(), c.B8(), c.A8());
  SDL_FRect d{r.x, FlipY(r.y + r.height), r.width, r.height};
  SDL_RenderFillRectF(m_renderer, &d);
}

// Each entry is stored already cut to the one around it, so the top of the stack is the whole
// effective clip and PopClip just uncovers the previous one.
void Renderer::PushClip(const Rect& screenRect) {
  Rect r = m_clips.empty() ? screenRect : Rect::Intersect(m_clips.back(), screenRect);
  m_clips.push_back(r);
  ApplyClip();
}

void Renderer::PopClip() {
  if (!m_clips.empty()) m_clips.pop_back();
  ApplyClip();
}

Rect Renderer::clip() const {
  return m_clips.empty() ? Rect(0, 0, static_cast<float>(m_width), static_cast<float>(m_height)) : m_clips.back();
}

void Renderer::ApplyClip() {
  if (m_target) return;  // headless, each held draw sets SDL's clip of its own
  if (m_clips.empty()) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  PixelRect r = SdlClip();
  SDL_Rect s{r.x, r.y, r.w, r.h};
  SDL_RenderSetClipRect(m_renderer, &s);
}

// Unlike ClipPixels this is not cut to the screen, and an empty clip becomes one pixel outside it.
// With no clip pushed the result is an empty rectangle, so callers must check m_clips and pass SDL
// a null clip instead.
PixelRect Renderer::SdlClip() const {
  if (m_clips.empty()) return {};
  const Rect& r = m_clips.back();
  PixelRect s{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(FlipY(r.y + r.height))),
              static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
  if (s.w <= 0 || s.h <= 0) s = {-10, -10, 1, 1};  // nothing visible
  return s;
}

}  // namespace eng
