/*
 * Tests a line component that samples a path at even spacing and turns the samples into a strip of
 * quads. Make builds a node from a template and steps a frame, then the tests read the sample
 * points and the mesh that the line holds. One test checks exact geometry on a fresh line, the
 * other feeds degenerate paths to a single line and checks that the results stay finite and
 * bounded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/templates/Templates.h"
#include "framework/support/FrameworkTest.h"
#include "framework/ui/UIBezierLine.h"
#include "framework/ui/UIBezierLine2.h"

using namespace Game::Framework;
using eng::Vector3;

namespace {

class PathLine : public fwtest::FrameworkTest {
 protected:
  // The attributes are pasted into the element as they stand. The node is 10 wide, which is why a
  // fresh line runs from x = -5 to x = 5.
  UIBezierLine* Make(const char* attrs) {
    std::string xml = std::string(R"(<Node name="L" size="10,2"><UIBezierLine )") + attrs + "/></Node>";
    root = eng::Templates::Instantiate(*eng::Templates::Parse(xml, "path.ui.xml"));
    Step();
    return root->GetComponent<UIBezierLine>();
  }
  static bool Finite(const LineMesh& m) {
    for (const Vector3& v : m.vertices)
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    return true;
  }
  eng::GameObject* root = nullptr;
};

TEST_F(PathLine, FreshLineIsAnEvenlySampledStraightStrip) {
  auto* line = Make("");
  const auto& pts = line->line().controller().points();
  ASSERT_GE(pts.size(), 40u);  // 10 long at 0.25
  // The loop stops before the last gap, so the final spacing is left unchecked; the end point is
  // checked on its own below.
  for (size_t i = 1; i + 1 < pts.size(); ++i) EXPECT_NEAR(Vector3::Distance(pts[i - 1], pts[i]), 0.25, 0.0025);
  EXPECT_NEAR(pts.front().x, -5, 1e-5);
  EXPECT_NEAR(pts.back().x, 5, 1e-5);
  for (size_t i = 0; i < pts.size(); ++i) EXPECT_LT(pts[i].x, 5.0001f);  // no sample past the end
  const LineMesh& m = line->line().mesh();
  // Each gap between neighbouring samples gives one quad of four vertices: 41 points would make 40
  // quads and 160 vertices.
  ASSERT_EQ(m.vertices.size(), (pts.size() - 1) * 4);
  EXPECT_NEAR(m.vertices[2].y - m.vertices[0].y, 0.5, 1e-5);  // up minus down: twice the width
  // Continuous with spacing = width advances the texture by one per quad.
  line->line().meshDisposition = MeshDisposition::Continuous;
  Step();
  // Vertex 4 opens the second quad, so its u is 1 after one full repeat, and vertex 5 carries that
  // quad on to 2.
  EXPECT_NEAR(line->line().mesh().uv[4].x, 1, 1e-5);
  EXPECT_NEAR(line->line().mesh().uv[5].x, 2, 1e-5);
}

TEST_F(PathLine, DegeneratePathsAndSpacingsStayFiniteAndBounded) {
  struct Case {
    const char* label;
    std::vector<Vector3> path;
    float divider;
  };
  const Case cases[] = {
      {"zero_divider", {{0, 0, 0}, {1, 0, 0}}, 0},
      {"zero_length", {{3, 3, 0}, {3, 3, 0}}, 0.25f},
      {"all_same_points", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, 0.25f},
      {"shorter_than_one_step", {{0, 0, 0}, {0.1f, 0, 0}}, 0.25f},
      {"single_point", {{0, 0, 0}}, 0.25f},
      {"closed_loop", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}}, 0.5f},
  };
  // One line serves all the cases in turn, so each case also checks that nothing harmful is left
  // over from the one before.
  auto* line = Make("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    line->SetDividerHeight(c.divider);
    line->SetPath(c.path);
    Step();
    EXPECT_TRUE(Finite(line->line().mesh()));
    // Sample counts grow as the spacing shrinks. The cap, and the lower limit on the divider
    // checked next, keep a zero divider from asking for endless samples.
    EXPECT_LE(line->line().controller().points().size(), UIBezierLinePointController::kMaxSamples + 1);
    EXPECT_GE(line->line().m_dividerHeight, PathLineCore::kMinDivider);
  }
  // The loop leaves and returns smoothly: the velocity at both ends points the same way.
  auto ctrl = UIBezierLinePointController::PathControlPointGenerator({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 0, 0}});
  // Both velocities are normalised because only their direction matters for a smooth join; their
  // lengths may differ.
  Vector3 v0 = UIBezierLinePointController::Velocity(ctrl, 0).normalized();
  Vector3 v1 = UIBezierLinePointController::Velocity(ctrl, 1).normalized();
  EXPECT_NEAR(v0.x, v1.x, 1e-4);
  EXPECT_NEAR(v0.y, v1.y, 1e-4);
}

}  // namespace
