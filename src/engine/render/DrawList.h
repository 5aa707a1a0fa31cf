#pragma once
// The headless renderer's draws of one frame, held until the frame ends so that only what
// shows is drawn. Cull walks the list back to front, keeping for each screen row the widest
// span a later opaque draw covers, and leaves each draw only the rectangles of its area that
// still show. When the surface still holds the last frame, Cull also compares the two lists:
// a pixel that only draws matching in both (in the same order) touch is already right, so
// only the rows' spans that a changed, added or removed draw touches are drawn again. Every
// draw sets each of its pixels independently of the others, so drawing a part of it gives
// exactly those pixels of the whole; textures never change once made, so a draw of the same
// texture, place and tint gives the same pixels. The last list holds no texture alive: a copy
// made for one frame (a tween's size) goes when that frame is drawn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Blitter.h"

namespace eng {

class Texture;

struct DrawCommand {
  // Geometry: triangles for SDL's renderer (rotated quads, meshes); drawn whole or not at all,
  // and never taken as unchanged.
  enum class Kind : uint8_t { Fill, Image, Geometry };
  Kind kind = Kind::Fill;
  PixelRect area;     // the pixels it may touch: its placement inside its clip
  PixelRect cover;    // the pixels it leaves opaque whatever lay beneath (empty: none)
  PixelRect to;       // the fill, or where the image's top left lands and its size
  uint32_t argb = 0;  // the fill's colour, or the image's tint
  // Image: the region of texture drawn into to (resampled when the sizes differ). The last
  // list's draws are only compared, by serial: their textures may be gone.
  Texture* texture = nullptr;
  uint64_t serial = 0;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  bool once = false;              // resampled as it is drawn, never copied
  std::shared_ptr<Texture> keep;  // alive until the list is drawn
  // Geometry: vertices and indices held by the renderer, and SDL's clip at the draw.
  uint32_t firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
  bool clipped = false;
  PixelRect sdlClip;
  // What Cull leaves of area: parts [firstPart, firstPart + parts) of the list's parts.
  uint32_t firstPart = 0, parts = 0;

  // Draws the same pixels as o over the same pixels beneath.
  bool SameAs(const DrawCommand& o) const;
};

class DrawList {
 public:
  DrawCommand& Add() { return m_commands.emplace_back(); }
  bool empty() const { return m_commands.empty(); }
  std::vector<DrawCommand>& commands() { return m_commands; }
  // Works out what of each draw must be drawn on a screen of the given height. With
  // sinceLast, the surface holds what the last list Kept drew. With skip off every draw keeps
  // its whole area (the plain painter's order).
  void Cull(int screenHeight, bool skip, bool sinceLast);
  const PixelRect& part(uint32_t i) const { return m_parts[i]; }
  // The drawn list becomes the one the next is compared with.
  void Keep();
  // Drops the held list, keeping the last one.
  void DropHeld() { m_commands.clear(); }
  // Drops the held list and the last one.
  void Clear();

 private:
  struct Span {
    int l = 0, r = 0;
  };  // columns [l, r) of a row
  void AddVisible(DrawCommand& c);
  static void AddSpan(std::vector<Span>& rows, const PixelRect& r, bool widest);
  void AddPart(const PixelRect& r);
  void MarkChanges();
  std::vector<DrawCommand> m_commands, m_last;
  std::vector<PixelRect> m_parts;
  std::vector<Span> m_covered;
  std::vector<Span> m_changed;  // empty: every row changed
  int m_top = 0, m_bottom = 0;  // rows of m_covered that may hold a span
};

}  // namespace eng
