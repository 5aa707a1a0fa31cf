#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace eng {

namespace {
bool operator==(const PixelRect& a, const PixelRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

bool DrawCommand::SameAs(const DrawCommand& o) const {
  if (kind == Kind::Geometry || o.kind == Kind::Geometry) return false;
  return kind == o.kind && area == o.area && to == o.to && argb == o.argb && serial == o.serial && sx == o.sx &&
         sy == o.sy && sw == o.sw && sh == o.sh;
}

void DrawList::Clear() {
  m_commands.clear();
  m_last.clear();
  m_parts.clear();
}

void DrawList::Keep() {
  m_last.swap(m_commands);
  for (auto& c : m_last) c.keep.reset(), c.texture = nullptr;
  m_commands.clear();
  m_parts.clear();
}

void DrawList::Cull(int screenHeight, bool skip, bool sinceLast) {
  m_parts.clear();
  if (!skip) {
    for (auto& c : m_commands) {
      c.firstPart = static_cast<uint32_t>(m_parts.size());
      c.parts = 0;
      if (!c.area.empty()) AddPart(c.area), c.parts = 1;
    }
    return;
  }
  const size_t rows = static_cast<size_t>(std::max(screenHeight, 0));
  m_changed.clear();
  if (sinceLast) {
    m_changed.assign(rows, Span{});
    MarkChanges();
  }
  m_covered.assign(rows, Span{});
  m_top = screenHeight;
  m_bottom = 0;
  for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
    it->firstPart = static_cast<uint32_t>(m_parts.size());
    it->parts = 0;
    if (it->area.empty()) continue;
    AddVisible(*it);
    if (!it->cover.empty()) {
      AddSpan(m_covered, it->cover, true);
      m_top = std::min(m_top, it->cover.y);
      m_bottom = std::max(m_bottom, it->cover.y + it->cover.h);
    }
  }
}

// Pairs the draws of the last list and this one in order, looking a few draws ahead past
// one that was added or removed; what pairs with nothing, in either list, has changed.
void DrawList::MarkChanges() {
  constexpr size_t kLookAhead = 16;
  auto changed = [&](const DrawCommand& c) { AddSpan(m_changed, c.area, false); };
  size_t i = 0, j = 0;
  const size_t n = m_last.size(), m = m_commands.size();
  while (i < n && j < m) {
    if (m_commands[j].SameAs(m_last[i])) {
      ++i, ++j;
      continue;
    }
    size_t removed = 0, added = 0;
    for (size_t d = 1; d <= kLookAhead && !removed && i + d < n; ++d)
      if (m_commands[j].SameAs(m_last[i + d])) removed = d;
    for (size_t d = 1; d <= kLookAhead && !added && j + d < m; ++d)
      if (m_commands[j + d].SameAs(m_last[i])) added = d;
    if (removed && (!added || removed <= added)) {
      for (; removed > 0; --removed) changed(m_last[i++]);
    } else if (added) {
      for (; added > 0; --added) changed(m_commands[j++]);
    } else {
      changed(m_last[i++]);
      changed(m_commands[j++]);
    }
  }
  for (; i < n; ++i) changed(m_last[i]);
  for (; j < m; ++j) changed(m_commands[j]);
}

void DrawList::AddPart(const PixelRect& r) { m_parts.push_back(r); }

void DrawList::AddVisible(DrawCommand& c) {
  const PixelRect& a = c.area;
  const int y0 = a.y, y1 = a.y + a.h;
  const bool sinceLast = !m_changed.empty();
  if (!sinceLast && (y1 <= m_top || y0 >= m_bottom)) {
    AddPart(a);
    c.parts = 1;
    return;
  }
  // Rows with the same columns to draw gather into one rectangle: a row draws at most two
  // runs (the changed span's columns left and right of the covered span).
  struct Runs {
    int n = 0;
    int l[2] = {0, 0}, r[2] = {0, 0};
    bool operator==(const Runs& o) const {
      return n == o.n && (n < 1 || (l[0] == o.l[0] && r[0] == o.r[0])) && (n < 2 || (l[1] == o.l[1] && r[1] == o.r[1]));
    }
  };
  auto runsOf = [&](int y) {
    Runs out;
    int x0 = a.x, x1 = a.x + a.w;
    if (y < 0 || y >= static_cast<int>(m_covered.size())) {
      if (!sinceLast) out.n = 1, out.l[0] = x0, out.r[0] = x1;
      return out;
    }
    if (sinceLast) {
      const Span& ch = m_changed[static_cast<size_t>(y)];
      x0 = std::max(x0, ch.l), x1 = std::min(x1, ch.r);
      if (x0 >= x1) return out;
    }
    const Span& s = m_covered[static_cast<size_t>(y)];
    if (s.l >= s.r || s.r <= x0 || s.l >= x1) {
      out.n = 1, out.l[0] = x0, out.r[0] = x1;
      return out;
    }
    if (s.l > x0) out.l[out.n] = x0, out.r[out.n] = s.l, ++out.n;
    if (s.r < x1) out.l[out.n] = s.r, out.r[out.n] = x1, ++out.n;
    return out;
  };
  auto emit = [&](const Runs& runs, int from, int to) {
    for (int i = 0; i < runs.n; ++i) AddPart({runs.l[i], from, runs.r[i] - runs.l[i], to - from});
  };
  Runs band = runsOf(y0);
  int bandStart = y0;
  for (int y = y0 + 1; y < y1; ++y) {
    Runs row = runsOf(y);
    if (row == band) continue;
    emit(band, bandStart, y);
    band = row;
    bandStart = y;
  }
  emit(band, bandStart, y1);
  c.parts = static_cast<uint32_t>(m_parts.size()) - c.firstPart;
}

// Adds r's columns to each of its rows' span. Covered spans keep the widest of two apart
// (a narrower claim hides less); changed spans must hold every changed pixel, so they join
// into the span round both.
void DrawList::AddSpan(std::vector<Span>& rows, const PixelRect& r, bool widest) {
  if (r.empty()) return;
  const int y0 = std::max(r.y, 0), y1 = std::min(r.y + r.h, static_cast<int>(rows.size()));
  const int l = r.x, rr = r.x + r.w;
  for (int y = y0; y < y1; ++y) {
    Span& s = rows[static_cast<size_t>(y)];
    if (s.l >= s.r) s = {l, rr};
    else if (!widest || (l <= s.r && rr >= s.l)) s = {std::min(l, s.l), std::max(rr, s.r)};
    else if (rr - l > s.r - s.l) s = {l, rr};
  }
}

}  // namespace eng
