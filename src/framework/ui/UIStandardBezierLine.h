#pragma once
// A thick line along one Bézier curve of three or four control points, drawn in the graphic's colour.
// The mesh is rebuilt at frame end when a setting changed, and by SetPath or UpdatePath.
#include <vector>

#include "engine/ui/Graphic.h"
#include "framework/ui/StandardBezierLineCore.h"

namespace Game::Framework {

class UIStandardBezierLine : public eng::Graphic {
  ENG_COMPONENT(UIStandardBezierLine)

 public:
  using PointCount = StandardBezierLineCore::PointCount;

  void SetPath(std::vector<eng::Vector3> path) { m_line.SetPath(std::move(path), GetPixelAdjustedRect().width); }
  const std::vector<eng::Vector3>& GetPath() const { return m_line.GetPath(); }
  void SetLineWidth(float width) { m_line.m_lineWidth = width; }
  void SetPointCount(int count) { m_line.m_pointCount = count; }
  void UpdateMesh() { m_line.UpdateMesh(); }
  void UpdatePath() {
    if (!m_line.initialized()) m_line.Init(GetPixelAdjustedRect().width);
    m_line.UpdatePath();
  }
  void OnPopulateMesh(eng::VertexHelper& vh) override { m_line.mesh().Populate(vh, color()); }

  StandardBezierLineCore& line() { return m_line; }
  const StandardBezierLineCore& line() const { return m_line; }

  static void DescribeFields(eng::FieldList<UIStandardBezierLine>& f);

 protected:
  void Start() override { m_line.Init(GetPixelAdjustedRect().width); }
  void LateUpdate() override { m_line.UpdateMesh(); }
  bool WantsFrameCallbacks() const override { return true; }

 private:
  StandardBezierLineCore m_line;
};

}  // namespace Game::Framework
