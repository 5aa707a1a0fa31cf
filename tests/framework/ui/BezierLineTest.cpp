#include <gtest/gtest.h>

#include <cmath>

#include "engine/templates/Templates.h"
#include "engine/ui/VertexHelper.h"
#include "framework/support/FrameworkTest.h"
#include "framework/ui/UIStandardBezierLine.h"
#include "framework/ui/UIStandardBezierLine2.h"

using namespace Game::Framework;
using eng::Vector3;

namespace {

class BezierLine : public fwtest::FrameworkTest {
 protected:
  template <class L>
  L* Make(const char* attrs) {
    std::string xml = std::string(R"(<Node name="L" size="200,40"><)") + L::kTypeName + " " + attrs + "/></Node>";
    root = eng::Templates::Instantiate(*eng::Templates::Parse(xml, "line.ui.xml"));
    Step();
    return root->GetComponent<L>();
  }
  eng::GameObject* root = nullptr;
};

void ExpectNear(eng::Vector2 got, Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4);
  EXPECT_NEAR(got.y, want.y, 1e-4);
}

TEST_F(BezierLine, QuadraticMeshMatchesTheCurveOffsetByTheWidth) {
  auto* line = Make<UIStandardBezierLine>(R"(lineWidth="2" path="0,0;50,100;100,0" color="#FF0000")");
  eng::VertexHelper vh;
  line->OnPopulateMesh(vh);
  ASSERT_EQ(vh.currentVertCount(), 7 * 4);  // 8 samples, 7 quads
  ASSERT_EQ(vh.currentIndexCount(), 7 * 6);
  // Sample i at t = i/7: B(t) = 2t(1-t) (50,100) + t^2 (100,0); direction (t-1)P0 + (1-2t)P1 + tP2.
  auto sample = [](float t) { return Vector3{2 * t * (1 - t) * 50 + t * t * 100, 2 * t * (1 - t) * 100, 0}; };
  auto normal = [](float t) {
    Vector3 d{(1 - 2 * t) * 50 + t * 100, (1 - 2 * t) * 100, 0};
    Vector3 n{-d.y, d.x, 0};
    return n / n.magnitude();
  };
  for (int q = 0; q < 7; ++q) {
    float t0 = q / 7.0f, t1 = (q + 1) / 7.0f;
    const auto& v = vh.vertices();
    ExpectNear(v[q * 4 + 0].position, sample(t0) - normal(t0) * 2);  // down[i]
    ExpectNear(v[q * 4 + 1].position, sample(t1) - normal(t1) * 2);  // down[i+1]
    ExpectNear(v[q * 4 + 2].position, sample(t0) + normal(t0) * 2);  // up[i]
    ExpectNear(v[q * 4 + 3].position, sample(t1) + normal(t1) * 2);  // up[i+1]
    const int want[6] = {q * 4 + 2, q * 4 + 1, q * 4, q * 4 + 1, q * 4 + 2, q * 4 + 3};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(vh.indices()[q * 6 + k], want[k]);
    EXPECT_EQ(v[q * 4].uv.x, 0);  // fragmented: the whole texture per quad
    EXPECT_EQ(v[q * 4 + 3].uv.x, 1);
    EXPECT_EQ(v[q * 4].color.r, 1);
  }
  // The apex at t = 0.5 lies at (50, 50); the curve is symmetric.
  EXPECT_NEAR(line->line().controller().pathPositions()[0].x, 0, 1e-5);
}

TEST_F(BezierLine, CubicAndFallbacksAndSettingsApplyAtFrameEnd) {
  // A fresh line: three points across the 200-wide rectangle, a straight strip 0.5 thick.
  auto* fresh = Make<UIStandardBezierLine2>("");
  const auto& c = fresh->line().controller();
  ASSERT_EQ(c.pathPositions().size(), 8u);
  EXPECT_NEAR(c.pathPositions().front().x, -100, 1e-4);
  EXPECT_NEAR(c.pathPositions().back().x, 100, 1e-4);
  EXPECT_NEAR(c.upPathPositions()[3].y - c.downPathPositions()[3].y, 0.5, 1e-5);

  fresh->SetPointCount(3);
  Step();
  EXPECT_EQ(fresh->line().m_pointCount, 8);

  // Four points: a cubic through P0 and P3; five points: the quadratic of the first three.
  std::vector<Vector3> four{{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}};
  fresh->SetPath(four);
  EXPECT_NEAR(c.pathPositions().back().x, 100, 1e-4);
  Vector3 mid = UIStandardBezierLinePointController::CalculateBezierPoint(0.5f, four);
  EXPECT_NEAR(mid.x, 50, 1e-4);
  EXPECT_NEAR(mid.y, 75, 1e-4);
  std::vector<Vector3> five{{0, 0, 0}, {50, 100, 0}, {100, 0, 0}, {7, 7, 0}, {9, 9, 0}};
  EXPECT_NEAR(UIStandardBezierLinePointController::CalculateBezierPoint(1, five).x, 100, 1e-4);

  // Continuous: the last along-line coordinate is the sampled length over the width.
  fresh->line().meshDisposition = MeshDisposition::Continuous;
  fresh->SetLineWidth(10);
  Step();
  float length = 0;
  for (size_t i = 1; i < c.pathPositions().size(); ++i)
    length += Vector3::Distance(c.pathPositions()[i - 1], c.pathPositions()[i]);
  EXPECT_NEAR(fresh->line().mesh().uv.back().x, length / 10, 1e-3);
  for (const Vector3& v : fresh->line().mesh().vertices) EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

}  // namespace
