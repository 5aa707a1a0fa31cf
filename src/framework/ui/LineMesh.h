#pragma once
// The strip mesh shared by the line graphics: one quad per step between two offset paths,
// handed to the UI toolkit's vertex collector.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/VertexHelper.h"

namespace Game::Framework {

// How texture coordinates run along a line: on along the whole line, or the full texture
// on every quad.
enum class MeshDisposition { Continuous = 0, Fragmented = 1 };

struct LineMesh {
  std::vector<eng::Vector3> vertices;
  std::vector<eng::Vector2> uv;
  std::vector<int> triangles;

  // The unit vector a quarter turn counter-clockwise from direction in the drawing plane;
  // zero for a zero direction.
  static eng::Vector3 Perpendicular(eng::Vector3 direction);
  // Quad i: down[i], down[i+1], up[i], up[i+1]. along[i] is the along-line distance of
  // sample i, used by Continuous (coordinates repeat every width of length).
  static LineMesh Create(const std::vector<eng::Vector3>& up, const std::vector<eng::Vector3>& down,
                         const std::vector<float>& along, MeshDisposition disposition, float width);
  void Populate(eng::VertexHelper& vh, eng::Color color) const;
};

}  // namespace Game::Framework
