#pragma once
// The cells near a shot's path, each with the path length at which the bubble first
// reaches it: the transparent-bubble query of the normal shots and the burn query of the
// fire shot. Rows run from the board's lowest row upward to minRow.
#include <vector>

#include "board/BubbleMap.h"
#include "play/CollideInfo.h"

namespace Game {

class PathColliderQuery {
 public:
  // Occupied cells whose centre lies within radius of a segment of path.
  static std::vector<CollideInfo> Collect(const BubbleMap& map, int minRow, const std::vector<eng::Vector3>& path,
                                          float radius);
  // The normal shots: 0.6 widths, every row the path reaches (down to row 0).
  static std::vector<CollideInfo> GetTransparentPathColliderPoints(const BubbleMap& map,
                                                                   const std::vector<eng::Vector3>& path);
  // The fire shot: one width, up to the top row on screen.
  static std::vector<CollideInfo> GetFirePathColliderPoints(const BubbleMap& map,
                                                            const std::vector<eng::Vector3>& path);
};

}  // namespace Game
