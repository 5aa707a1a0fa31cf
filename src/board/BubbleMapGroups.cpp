// The group queries of BubbleMap: same-colour groups, floating bubbles, rings and the
// colours the launcher strategies ask for. They only read the grids.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "board/BubbleMap.h"
#include "board/BubbleType.h"
#include "board/Chain.h"
#include "board/ColorBubble.h"

namespace Game {

namespace {

using Marks = std::array<uint8_t, BubbleMap::RowCount * BubbleMap::ColCount>;
inline int Index(Vector2Int p) { return p.x * BubbleMap::ColCount + p.y; }

bool IsCloud(const Bubble* b) { return b && b->m_bubbleType == BubbleType::BUBBLE_CLOUD; }

// The on-board neighbours of every cell by flat index, in neighbour order, built once.
struct NeighbourTable {
  uint16_t cells[BubbleMap::RowCount * BubbleMap::ColCount][6];
  uint8_t count[BubbleMap::RowCount * BubbleMap::ColCount];
  NeighbourTable() {
    for (int r = 0; r < BubbleMap::RowCount; ++r)
      for (int c = 0; c < BubbleMap::ColCount; ++c) {
        Vector2Int around[6];
        int i = r * BubbleMap::ColCount + c;
        count[i] = static_cast<uint8_t>(BubbleMap::SurroundPoints({r, c}, around));
        for (int k = 0; k < count[i]; ++k) cells[i][k] = static_cast<uint16_t>(Index(around[k]));
      }
  }
};

const NeighbourTable& Neighbours() {
  static const NeighbourTable table;
  return table;
}
bool IsColorBubble(const Bubble* b) { return dynamic_cast<const ColorBubble*>(b) != nullptr; }

// Rows as bit masks, bit c for column c: the floating search floods whole rows at a time.
using RowMasks = std::array<uint16_t, BubbleMap::RowCount>;
constexpr uint16_t RowWidth(int r) { return (r & 1) ? 0x7FF : 0xFFF; }

// The cells of row r next to the cells `row` of the row above or below it: an even row's
// neighbours lean left, an odd row's right.
inline uint16_t Beside(uint16_t row, int r) {
  return static_cast<uint16_t>((r & 1) ? row | (row >> 1) : row | (row << 1));
}

// The cells next to the cells `rows` holds, in row r and on the board.
inline uint16_t Around(const RowMasks& rows, int r) {
  uint16_t x = static_cast<uint16_t>(rows[r] | (rows[r] << 1) | (rows[r] >> 1));
  if (r > 0) x |= Beside(rows[r - 1], r);
  if (r + 1 < BubbleMap::RowCount) x |= Beside(rows[r + 1], r);
  return x & RowWidth(r);
}

// Grows held to every occupied cell connected to it, sweeping down and up until nothing
// changes (a winding group takes a few sweeps).
void Flood(const RowMasks& occupied, RowMasks& held, int rows) {
  auto grow = [&](int r) {
    uint16_t x = Around(held, r) & occupied[r];
    for (uint16_t wider; (wider = (x | (x << 1) | (x >> 1)) & occupied[r]) != x;) x = wider;
    if (x == held[r]) return false;
    held[r] = x;
    return true;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 0; r < rows; ++r) changed = grow(r) || changed;
    for (int r = rows - 1; r >= 0; --r) changed = grow(r) || changed;
  }
}

// Grows the rings of joinable bubbles of one colour out from the cell `start`, collecting
// every cell it adds; colour 0 joins nothing. A ring is every cell next to the last ring
// not looked at before, in row order: each cell is looked at once, whatever it holds.
void GrowRings(const BubbleMap& map, int color, Vector2Int start, BubbleMap::Rings& rings,
               std::vector<Vector2Int>& points) {
  if (color == 0) return;
  const BubblePtr* cells = &map.m_bubbles[0][0];
  RowMasks seen{}, last{}, next{};
  seen[start.x] = last[start.x] = static_cast<uint16_t>(1u << start.y);
  int lo = start.x, hi = start.x;  // the rows the last ring spans
  while (true) {
    // What is next to the last ring and not looked at yet bounds the ring: one allocation.
    const int from = std::max(lo - 1, 0), to = std::min(hi + 1, BubbleMap::RowCount - 1);
    uint16_t fresh[BubbleMap::RowCount];
    int candidates = 0;
    for (int r = from; r <= to; ++r) {
      fresh[r] = Around(last, r) & static_cast<uint16_t>(~seen[r]);
      seen[r] |= fresh[r];
      candidates += std::popcount(fresh[r]);
      // The bubbles' colours are far apart in memory: ask for all of a row's at once.
      for (uint16_t bits = fresh[r]; bits; bits &= static_cast<uint16_t>(bits - 1))
        if (const Bubble* b = cells[r * BubbleMap::ColCount + std::countr_zero(bits)].get())
          __builtin_prefetch(&b->m_color);
    }
    if (candidates == 0) return;
    std::vector<Vector2Int> ring;
    ring.reserve(static_cast<size_t>(candidates));
    int nextLo = BubbleMap::RowCount, nextHi = -1;
    for (int r = from; r <= to; ++r) {
      for (uint16_t bits = fresh[r]; bits; bits &= static_cast<uint16_t>(bits - 1)) {
        const int c = std::countr_zero(bits);
        const Bubble* b = cells[r * BubbleMap::ColCount + c].get();
        // Most cells hold no chain: the call is skipped for them.
        if (!b || b->m_color != color || (map.m_chains[r][c] && !map.IsJoinable(r, c))) continue;
        next[r] |= static_cast<uint16_t>(1u << c);
        ring.push_back({r, c});
      }
      if (next[r]) nextLo = std::min(nextLo, r), nextHi = r;
    }
    if (ring.empty()) return;
    points.insert(points.end(), ring.begin(), ring.end());
    rings.push_back(std::move(ring));
    for (int r = lo; r <= hi; ++r) last[r] = 0;
    for (int r = nextLo; r <= nextHi; ++r) last[r] = std::exchange(next[r], 0);
    lo = nextLo, hi = nextHi;
  }
}

// The cell-by-cell floating search. Only a board with a bubble written into a cell off the
// board takes it: such a cell links one way to its neighbours, which the row masks do not model.
std::vector<std::vector<Vector2Int>> SuspendedByCells(const BubbleMap& map) {
  constexpr int RowCount = BubbleMap::RowCount, ColCount = BubbleMap::ColCount;
  const NeighbourTable& nb = Neighbours();
  const BubblePtr* cells = &map.m_bubbles[0][0];
  Marks held{};
  int stack[RowCount * ColCount];
  int group[RowCount * ColCount];
  // Marks the whole group of start; a group of clouds only is unmarked again, so it falls.
  auto gather = [&](int start) {
    int top = 0, size = 0;
    bool allClouds = true;
    stack[top++] = start;
    held[start] = 1;
    while (top > 0) {
      const int cell = stack[--top];
      group[size++] = cell;
      if (allClouds && !IsCloud(cells[cell].get())) allClouds = false;
      for (int k = 0; k < nb.count[cell]; ++k) {
        const int q = nb.cells[cell][k];
        if (!cells[q] || held[q]) continue;
        held[q] = 1;
        stack[top++] = q;
      }
    }
    if (allClouds)
      for (int i = 0; i < size; ++i) held[group[i]] = 0;
  };
  for (int c = 0; c < ColCount; ++c)
    if (cells[c] && !held[c]) gather(c);
  for (int r = std::min(map.m_currentMaxRow, RowCount - 1); r >= 0; --r)
    for (int c = 0; c < ColCount; ++c) {
      const int i = r * ColCount + c;
      if (!held[i] && IsCloud(cells[i].get())) gather(i);
    }
  std::vector<std::vector<Vector2Int>> result(1);
  const int lastRow = std::min(map.m_currentMaxRow + 1, RowCount - 1);
  for (int r = 0; r <= lastRow; ++r)
    for (int c = 0; c < ColCount; ++c)
      if (map.m_bubbles[r][c] && !held[r * ColCount + c]) result[0].push_back({r, c});
  return result;
}

}  // namespace

BubbleMap::Rings BubbleMap::GetEqualBubblePointsWithLength(Vector2Int point, int& count,
                                                           std::vector<Vector2Int>& points) const {
  count = 0;
  points.clear();
  Rings rings;
  const Bubble* start = GetBubble(point);
  if (!start) return rings;
  const int color = start->m_color;
  rings.push_back({point});
  points.push_back(point);
  GrowRings(*this, color, point, rings, points);
  count = static_cast<int>(points.size());
  return rings;
}

BubbleMap::Rings BubbleMap::GetEqualBubblePointsWithLength(Vector2Int point, ColorId colorId,
                                                           std::vector<Vector2Int>& points) const {
  const int color = colorId.value;
  points.clear();
  Rings rings;
  if (!IsOnBoard(point.x, point.y)) return rings;
  GrowRings(*this, color, point, rings, points);  // the start cell is never part of the result
  return rings;
}

std::vector<Vector2Int> BubbleMap::GetEqualBubblePoints(Vector2Int point) const {
  std::vector<Vector2Int> out;
  const Bubble* start = GetBubble(point);
  if (!start) return out;
  Marks marks{};
  std::vector<Vector2Int> stack{point};
  marks[Index(point)] = 1;
  while (!stack.empty()) {
    Vector2Int cell = stack.back();
    stack.pop_back();
    out.push_back(cell);
    Vector2Int around[6];
    int n = SurroundPoints(cell, around);
    for (int i = n - 1; i >= 0; --i) {
      Vector2Int q = around[i];
      const Bubble* b = m_bubbles[q.x][q.y].get();
      if (!b || marks[Index(q)] || b->m_color != start->m_color || !IsJoinable(q.x, q.y)) continue;
      marks[Index(q)] = 1;
      stack.push_back(q);
    }
  }
  return out;
}

std::vector<Vector2Int> BubbleMap::GetGroupBorderPoints(const std::vector<Vector2Int>& group) {
  RowMasks in{};
  int lo = RowCount, hi = -1;
  bool offBoard = false;
  for (Vector2Int p : group) {
    if (!IsOnBoard(p.x, p.y)) {
      offBoard = true;
      continue;
    }
    in[p.x] |= static_cast<uint16_t>(1u << p.y);
    lo = std::min(lo, p.x), hi = std::max(hi, p.x);
  }
  std::vector<Vector2Int> border;
  for (int r = std::max(lo - 1, 0); r <= std::min(hi + 1, RowCount - 1); ++r)
    for (uint16_t out = Around(in, r) & static_cast<uint16_t>(~in[r]); out; out &= static_cast<uint16_t>(out - 1))
      border.push_back({r, std::countr_zero(out)});
  // A cell written off the board still has its on-board neighbours.
  if (offBoard)
    for (Vector2Int g : group) {
      if (IsOnBoard(g.x, g.y)) continue;
      Vector2Int around[6];
      for (int k = 0, n = SurroundPoints(g, around); k < n; ++k)
        if (!(in[around[k].x] >> around[k].y & 1)) border.push_back(around[k]);
    }
  return border;
}

std::vector<std::vector<Vector2Int>> BubbleMap::CalculateSuspendBubbles() const {
  RowMasks any{}, occupied{};
  int rows = 0;
  for (int r = 0; r < RowCount; ++r) {
    for (int c = 0; c < ColCount; ++c)
      if (m_bubbles[r][c]) any[r] |= static_cast<uint16_t>(1u << c);
    occupied[r] = any[r] & RowWidth(r);
    if (occupied[r] != any[r]) return SuspendedByCells(*this);
    if (any[r]) rows = r + 1;
  }
  auto hasCloud = [&](int r, uint16_t cells) {
    for (; cells; cells &= static_cast<uint16_t>(cells - 1))
      if (IsCloud(m_bubbles[r][std::countr_zero(cells)].get())) return true;
    return false;
  };
  const int cloudRows = std::min(m_currentMaxRow + 1, rows);
  // Held: what connects to row 0 or to a cloud no lower than the lowest row, except a group
  // of clouds only. Without clouds in row 0 or outside what row 0 holds, that is what row 0
  // holds, and the other bubbles need not be looked at.
  RowMasks held{};
  held[0] = occupied[0];
  bool clouds = hasCloud(0, occupied[0]);
  if (!clouds) {
    Flood(occupied, held, rows);
    for (int r = 0; r < cloudRows && !clouds; ++r) clouds = hasCloud(r, occupied[r] & static_cast<uint16_t>(~held[r]));
  }
  if (clouds) {
    RowMasks cloud{};
    for (int r = 0; r < rows; ++r)
      for (uint16_t cells = occupied[r]; cells; cells &= static_cast<uint16_t>(cells - 1))
        if (IsCloud(m_bubbles[r][std::countr_zero(cells)].get())) cloud[r] |= cells & static_cast<uint16_t>(-cells);
    held = RowMasks{};
    held[0] = occupied[0];
    for (int r = 0; r < cloudRows; ++r) held[r] |= cloud[r];
    Flood(occupied, held, rows);
    for (int r = 0; r < rows; ++r) held[r] &= static_cast<uint16_t>(~cloud[r]);
    Flood(occupied, held, rows);
  }
  std::vector<std::vector<Vector2Int>> result(1);
  const int lastRow = std::min(m_currentMaxRow + 1, RowCount - 1);
  size_t looseCount = 0;
  for (int r = 0; r <= lastRow; ++r)
    looseCount += static_cast<size_t>(std::popcount(static_cast<uint16_t>(any[r] & ~held[r])));
  result[0].reserve(looseCount);
  for (int r = 0; r <= lastRow; ++r)
    for (uint16_t loose = any[r] & static_cast<uint16_t>(~held[r]); loose; loose &= static_cast<uint16_t>(loose - 1))
      result[0].push_back({r, std::countr_zero(loose)});
  return result;
}

BubbleMap::Rings BubbleMap::GetSurroundPointsWithLength(Vector2Int point, int length) const {
  Rings rings;
  if (length <= 0 || !IsOnBoard(point.x, point.y)) return rings;
  Marks marks{};
  marks[Index(point)] = 1;
  auto fits = [&](Vector2Int q) { return m_bubbles[q.x][q.y] && !m_chains[q.x][q.y] && !marks[Index(q)]; };
  std::vector<Vector2Int> ring;
  Vector2Int around[6];
  int n = SurroundPoints(point, around);
  for (int i = 0; i < n; ++i)
    if (fits(around[i])) {
      marks[Index(around[i])] = 1;
      ring.push_back(around[i]);
    }
  rings.push_back(ring);
  for (int k = 2; k <= length; ++k) {
    std::vector<Vector2Int> next;
    for (Vector2Int cell : rings.back()) {
      int m = SurroundPoints(cell, around);
      for (int i = 0; i < m; ++i)
        if (fits(around[i])) {
          marks[Index(around[i])] = 1;
          next.push_back(around[i]);
        }
    }
    rings.push_back(std::move(next));
  }
  return rings;
}

BubbleMap::Rings BubbleMap::GetSurroundPointsWithCircle(Vector2Int point, int length) const {
  Rings rings;
  if (length <= 0 || !IsOnBoard(point.x, point.y)) return rings;
  rings.push_back(GetSurroundPoints(point));
  for (int k = 2; k <= length; ++k) {
    const auto& prev = rings.back();
    Marks inPrev{}, inNext{};
    for (Vector2Int p : prev) inPrev[Index(p)] = 1;
    std::vector<Vector2Int> next;
    for (Vector2Int cell : prev)
      for (Vector2Int q : GetSurroundPoints(cell))
        if (!inPrev[Index(q)] && !inNext[Index(q)]) {
          inNext[Index(q)] = 1;
          next.push_back(q);
        }
    rings.push_back(std::move(next));
  }
  return rings;
}

std::vector<int> BubbleMap::GetAllBubbleColors() const {
  std::vector<int> colors;
  for (int r = 0; r < RowCount; ++r)
    for (int c = 0; c < ColCount; ++c) {
      const Bubble* b = m_bubbles[r][c].get();
      if (IsColorBubble(b) && std::find(colors.begin(), colors.end(), b->m_color) == colors.end())
        colors.push_back(b->m_color);
    }
  return colors;
}

std::vector<int> BubbleMap::GetVisibleBubbleColors(int rowCount) const {
  std::vector<int> colors;
  const int bottom = std::min(m_currentMaxRow, RowCount - 1);
  for (int r = bottom; r >= std::max(0, m_currentMaxRow - rowCount); --r)
    for (int c = 0; c < ColCount; ++c)
      if (const Bubble* b = m_bubbles[r][c].get(); IsColorBubble(b)) colors.push_back(b->m_color);
  return colors;
}

std::vector<int> BubbleMap::GetCanClearBubbleColors(int rowCount) const {
  std::vector<int> colors;
  Marks visited{};
  auto empty = [&](int r, int c) { return !IsOnBoard(r, c) || !m_bubbles[r][c]; };
  const int bottom = std::min(m_currentMaxRow, RowCount - 1);
  for (int r = bottom; r >= std::max(0, m_currentMaxRow - rowCount); --r) {
    bool full = true;
    for (int c = 0; c < ColCount; ++c) {
      if (!IsOnBoard(r, c)) continue;
      const Bubble* b = m_bubbles[r][c].get();
      if (!b) full = false;
      if (visited[Index({r, c})]) continue;
      visited[Index({r, c})] = 1;
      if (!IsColorBubble(b)) continue;
      bool open;
      if (r == RowCount - 1) open = true;
      else if (r & 1) open = empty(r + 1, c) || empty(r + 1, c + 1);
      else if (c == 0) open = empty(r + 1, 0);
      else open = empty(r + 1, c) || empty(r + 1, c - 1);
      if (!open) continue;
      std::vector<Vector2Int> groupCells{{r, c}};
      Marks inGroup{};
      inGroup[Index({r, c})] = 1;
      for (size_t i = 0; i < groupCells.size(); ++i) {
        Vector2Int around[6];
        int n = SurroundPoints(groupCells[i], around);
        for (int j = 0; j < n; ++j) {
          Vector2Int q = around[j];
          const Bubble* o = m_bubbles[q.x][q.y].get();
          if (!o || o->m_color != b->m_color || inGroup[Index(q)]) continue;
          inGroup[Index(q)] = 1;
          visited[Index(q)] = 1;
          groupCells.push_back(q);
        }
      }
      if (groupCells.size() >= 2) colors.insert(colors.end(), groupCells.size(), b->m_color);
    }
    if (full) break;
  }
  return colors;
}

}  // namespace Game
