#pragma once
// A thick line along a smooth curve through a list of points, drawn with its texture, tinted by its colour. Settings
// apply at frame end; moving the points in place shows only after SetPath or UpdatePath.
#include <vector>

#include "engine/ui/RawImage.h"
#include "framework/ui/PathLineCore.h"

namespace Game::Framework {

class UIBezierLine2 : public eng::RawImage {
  ENG_COMPONENT(UIBezierLine2)

 public:
  void SetPath(std::vector<eng::Vector3> path) { m_line.SetPath(std::move(path)); }
  const std::vector<eng::Vector3>& GetPath() const { return m_line.GetPath(); }
  void SetLineWidth(float width) { m_line.m_lineWidth = width; }
  void SetDividerHeight(float height) { m_line.m_dividerHeight = height; }
  void UpdatePath() { m_line.UpdatePath(); }
  void UpdateMesh() { m_line.UpdateMesh(); }
  void OnPopulateMesh(eng::VertexHelper& vh) override { m_line.mesh().Populate(vh, color()); }

  PathLineCore& line() { return m_line; }
  const PathLineCore& line() const { return m_line; }

  static void DescribeFields(eng::FieldList<UIBezierLine2>& f);

 protected:
  void Start() override { m_line.Init(GetPixelAdjustedRect().width); }
  void LateUpdate() override { m_line.UpdateMesh(); }
  bool WantsFrameCallbacks() const override { return true; }

 private:
  PathLineCore m_line;
};

}  // namespace Game::Framework
