#pragma once
// What UIBezierLine and UIBezierLine2 share (they differ only in their base graphic): the
// fields, the change-driven rebuild and the strip mesh along the resampled spline.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/FieldParse.h"
#include "framework/ui/LineFields.h"
#include "framework/ui/LineMesh.h"
#include "framework/ui/UIBezierLinePointController.h"

namespace Game::Framework {

class PathLineCore {
 public:
  static constexpr float kMinDivider = 0.001f;

  MeshDisposition meshDisposition = MeshDisposition::Fragmented;
  float m_lineWidth = 0.25f;
  float m_dividerHeight = 0.25f;
  std::optional<std::vector<eng::Vector3>> m_pathList;

  // A straight two-point path across the rectangle when none was given.
  void Init(float rectWidth);
  void SetPath(std::vector<eng::Vector3> path) {
    m_pathList = std::move(path);
    UpdatePath();
  }
  const std::vector<eng::Vector3>& GetPath() const;
  void UpdateMesh();
  void UpdatePath();
  const LineMesh& mesh() const { return m_mesh; }
  const UIBezierLinePointController& controller() const { return m_pointController; }

  template <class C>
  static void DescribeFields(eng::FieldList<C>& f);

 private:
  void BuildMesh();
  MeshDisposition m_preMeshDisposition = MeshDisposition::Continuous;
  float m_preDividerHeight = 0;
  float m_preLineWidth = 0;
  UIBezierLinePointController m_pointController;
  LineMesh m_mesh;
};

template <class C>
void PathLineCore::DescribeFields(eng::FieldList<C>& f) {
  DescribeLineFields(f);
  f.Custom("dividerHeight", [](C& c, std::string_view s, eng::FieldContext&, std::string& err) {
    if (eng::FieldParse::ParseFloat(s, c.line().m_dividerHeight)) return true;
    err = "cannot read '" + std::string(s) + "'";
    return false;
  });
}

}  // namespace Game::Framework
