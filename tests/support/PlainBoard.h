#pragma once
// The board's rules alone, as plainly as they read: the six neighbours of a cell, a
// breadth-first same-colour group, and the bubbles no longer held from row 0. The board
// tests check the real groups and drops against it; the shot benchmarks time it as their
// reference. A grid is rows of colours, 0 for an empty cell; its height bounds the search.
#include <set>
#include <utility>
#include <vector>

namespace plain_board {

using Cell = std::pair<int, int>;
using Grid = std::vector<std::vector<int>>;

// An even row's neighbours lean left, an odd row's lean right.
inline std::vector<Cell> Neighbours(int r, int c) {
  std::vector<Cell> all;
  int lean = (r % 2 == 0) ? -1 : 0;
  for (int dr : {-1, 1}) {
    all.push_back({r + dr, c + lean});
    all.push_back({r + dr, c + lean + 1});
  }
  all.push_back({r, c - 1});
  all.push_back({r, c + 1});
  std::vector<Cell> on;
  for (auto [rr, cc] : all)
    if (rr >= 0 && rr < 100 && cc >= 0 && cc < (rr % 2 == 0 ? 12 : 11)) on.push_back({rr, cc});
  return on;
}

// The cells of start's colour connected to it.
inline std::set<Cell> Group(const Grid& grid, Cell start) {
  const int rows = static_cast<int>(grid.size());
  const int colour = grid[start.first][start.second];
  std::set<Cell> group{start};
  std::vector<Cell> queue{start};
  for (size_t i = 0; i < queue.size(); ++i)
    for (auto n : Neighbours(queue[i].first, queue[i].second))
      if (n.first < rows && grid[n.first][n.second] == colour && group.insert(n).second) queue.push_back(n);
  return group;
}

// The occupied cells not connected to row 0.
inline std::set<Cell> Floating(const Grid& grid) {
  const int rows = static_cast<int>(grid.size());
  std::set<Cell> held;
  std::vector<Cell> queue;
  for (int c = 0; c < 12 && rows > 0; ++c)
    if (grid[0][c]) {
      held.insert({0, c});
      queue.push_back({0, c});
    }
  for (size_t i = 0; i < queue.size(); ++i)
    for (auto n : Neighbours(queue[i].first, queue[i].second))
      if (n.first < rows && grid[n.first][n.second] && held.insert(n).second) queue.push_back(n);
  std::set<Cell> falling;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 12; ++c)
      if (grid[r][c] && !held.count({r, c})) falling.insert({r, c});
  return falling;
}

}  // namespace plain_board
