#pragma once
// A grid cell of the board: x is the row, y the column.
namespace Game {

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int row, int col) : x(row), y(col) {}
  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Game
