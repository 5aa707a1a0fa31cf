#pragma once
// Where a chapter's tiles and level nodes stand on the scrolling map. The chapter's three
// background pieces give node points as their children (start piece first, then the
// repeated middle piece, then the end piece); level i of the chapter stands on point 4i,
// the three points between two levels being the path's decoration. Positions are in the
// map content's units: y grows up from the chapter's bottom edge.
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace Game {

class MapLayout {
 public:
  static constexpr float BgItemHeight = 1334.0f;
  // A piece's child positions are drawn at this many content units per unit.
  static constexpr float PointScale = 100.0f;
  // How far above and below the viewport nodes are kept.
  static constexpr float NodeMargin = 200.0f;

  MapLayout() = default;
  MapLayout(int levelCount, std::vector<eng::Vector3> start, std::vector<eng::Vector3> mid,
            std::vector<eng::Vector3> end);
  // The local positions of the piece's children, in child order.
  static std::vector<eng::Vector3> ChildPositions(const eng::Transform* piece);

  int levelCount() const { return m_LevelCount; }
  int tileCount() const { return m_TileCount; }
  float height() const { return m_TileCount * BgItemHeight; }

  // A point the pieces lack (a content error) stands at the chapter's bottom centre.
  eng::Vector3 GetPointPosition(int index) const;
  static eng::Vector3 GetBgPosition(int index) { return {0, (index + 0.5f) * BgItemHeight, 0}; }

  // The content's y that puts the index at the centre of a viewport h high, held inside
  // the chapter (a hair inside either end).
  float CentredY(int index, float viewHeight) const;
  // The content's y clamped to what the chapter can show in a viewport h high.
  float ClampY(float y, float viewHeight) const;
  // Whether a height lies strictly inside the node window around the view centre v.
  static bool InNodeWindow(float y, float viewCentre, float viewHeight) {
    float half = viewHeight / 2 + NodeMargin;
    return y > viewCentre - half && y < viewCentre + half;
  }
  static float ViewCentre(float contentY, float viewHeight) { return viewHeight / 2 - contentY; }

 private:
  int m_LevelCount = 0;
  int m_TileCount = 2;
  std::vector<eng::Vector3> m_Start, m_Mid, m_End;
};

}  // namespace Game
