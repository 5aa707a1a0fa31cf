#pragma once
// What UIStandardBezierLine and UIStandardBezierLine2 share (they differ only in their base
// graphic): the fields, the change test and the rebuild of the samples and the mesh.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/FieldParse.h"
#include "framework/ui/LineFields.h"
#include "framework/ui/LineMesh.h"
#include "framework/ui/UIStandardBezierLinePointController.h"

namespace Game::Framework {

class StandardBezierLineCore {
 public:
  enum class PointCount { Three = 0, Four = 1 };
  static constexpr int kMinPoints = 8;

  MeshDisposition meshDisposition = MeshDisposition::Fragmented;
  float m_lineWidth = 0.25f;
  int m_pointCount = 8;
  std::optional<std::vector<eng::Vector3>> m_pathList;

  // Once: a straight three-point path across the rectangle when none was given.
  void Init(float rectWidth);
  void SetPath(std::vector<eng::Vector3> path, float rectWidth);
  const std::vector<eng::Vector3>& GetPath() const;
  void UpdateMesh();
  void UpdatePath();
  bool initialized() const { return m_isInitialized; }
  const LineMesh& mesh() const { return m_mesh; }
  const UIStandardBezierLinePointController& controller() const { return m_pointController; }

  template <class C>
  static void DescribeFields(eng::FieldList<C>& f);

 private:
  MeshDisposition m_preMeshDisposition = MeshDisposition::Continuous;
  int m_prePointCount = 0;
  float m_preLineWidth = 0;
  UIStandardBezierLinePointController m_pointController;
  LineMesh m_mesh;
  bool m_isInitialized = false;
};

template <class C>
void StandardBezierLineCore::DescribeFields(eng::FieldList<C>& f) {
  DescribeLineFields(f);
  f.Custom("pointCount", [](C& c, std::string_view s, eng::FieldContext&, std::string& err) {
    if (eng::FieldParse::ParseInt(s, c.line().m_pointCount)) return true;
    err = "cannot read '" + std::string(s) + "'";
    return false;
  });
}

}  // namespace Game::Framework
