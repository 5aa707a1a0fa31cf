#pragma once
// A set of board cells with constant-time membership, for the per-cell tests of a shot
// (which neighbours of a popped group lie outside it).
#include <bitset>
#include <vector>

#include "board/BubbleMap.h"

namespace Game {

class CellSet {
 public:
  CellSet() = default;
  explicit CellSet(const std::vector<Vector2Int>& cells) {
    for (Vector2Int p : cells) Insert(p);
  }
  // Cells off the board are never members.
  void Insert(Vector2Int p) {
    if (BubbleMap::IsOnBoard(p.x, p.y)) m_cells.set(Index(p));
  }
  bool Contains(Vector2Int p) const { return BubbleMap::IsOnBoard(p.x, p.y) && m_cells.test(Index(p)); }

 private:
  static size_t Index(Vector2Int p) { return static_cast<size_t>(p.x * BubbleMap::ColCount + p.y); }
  std::bitset<BubbleMap::RowCount * BubbleMap::ColCount> m_cells;
};

}  // namespace Game
