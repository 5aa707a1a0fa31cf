#pragma once
// The grid arithmetic the recycling lists share: rows grow downwards from the content's
// top edge and are centred on its pivot.
#include <cmath>

#include "engine/core/Math.h"

namespace Game::Framework::ListGeometry {

struct Grid {
  float top = 0, bottom = 0, spacingX = 0, spacingY = 0;
  float itemWidth = 0, itemHeight = 0;
  int columns = 1;
};

inline float ContentHeight(const Grid& g, int n) {
  int rows = (n + g.columns - 1) / g.columns;
  return g.top + g.bottom + rows * g.itemHeight + (rows - 1) * g.spacingY;
}

// A negative index (a cell shifted before the start) keeps its row and takes its column
// as if spawnCount were added.
inline eng::Vector3 ItemPosition(const Grid& g, int index, int spawnCount) {
  int columns = g.columns;
  int row = static_cast<int>(std::floor(static_cast<float>(index) / static_cast<float>(columns)));
  int column = index % columns;
  if (index < 0) column = ((index + spawnCount) % columns + columns) % columns;
  float x =
      g.itemWidth * (column + 0.5f) - (g.spacingX * (columns - 1) + g.itemWidth * columns) * 0.5f + g.spacingX * column;
  float y = -(g.top + (row + 0.5f) * g.itemHeight + row * g.spacingY);
  return {x, y, 0};
}

// Enough cells to cover the visible height plus one row.
inline int SpawnCount(const Grid& g, float viewHeight) {
  float step = g.itemHeight + g.spacingY;
  if (step <= 0) return g.columns;
  return static_cast<int>((std::ceil(viewHeight / step) + 1) * g.columns);
}

}  // namespace Game::Framework::ListGeometry
