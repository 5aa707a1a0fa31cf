/*
 * Tests the vertices that the ladder, triangle and polygon shapes emit. Mesh builds a node of a
 * given size from a template and has the shape fill a VertexHelper, which the tests then read by
 * vertex number. The expected positions are relative to the centre of the node, so a 100 by 100
 * node runs from -50 to 50.
 */
#include <gtest/gtest.h>

#include "engine/templates/Templates.h"
#include "engine/ui/VertexHelper.h"
#include "framework/support/FrameworkTest.h"
#include "framework/ui/UILadder.h"
#include "framework/ui/UIPolygon.h"
#include "framework/ui/UITriangle.h"

using namespace Game::Framework;

namespace {

class Shapes : public fwtest::FrameworkTest {
 protected:
  // The element name comes from the type itself, so one helper serves all the shapes.
  // OnPopulateMesh is called directly, which makes a frame step unnecessary.
  template <class S>
  eng::VertexHelper Mesh(const char* size, const char* attrs) {
    std::string xml =
        std::string(R"(<Node name="S" size=")") + size + R"("><)" + S::kTypeName + " " + attrs + "/></Node>";
    auto* root = eng::Templates::Instantiate(*eng::Templates::Parse(xml, "shape.ui.xml"));
    eng::VertexHelper vh;
    root->GetComponent<S>()->OnPopulateMesh(vh);
    return vh;
  }
};

TEST_F(Shapes, LadderRungsAreCentredAndAShortLadderHasRailsOnly) {
  auto vh = Mesh<UILadder>("100,100", "");
  // The two rails take the first 8 vertices and each of the five rungs takes 4, so rung j starts
  // at 8 + 4 * j. Rung 2 starts at vertex 16 with y = -50 + 45 = -5.
  ASSERT_EQ(vh.currentVertCount(), 8 + 5 * 4);
  const float lower[] = {5, 25, 45, 65, 85};
  for (int j = 0; j < 5; ++j) {
    EXPECT_FLOAT_EQ(vh.vertices()[8 + 4 * j].position.y, -50 + lower[j]);
    EXPECT_FLOAT_EQ(vh.vertices()[8 + 4 * j].position.x, -40);
  }
  EXPECT_FLOAT_EQ(vh.vertices()[4].position.x, 40);  // right rail's inner edge
  // A height of 15 has no room for a rung, and a zero divider yields none instead of an endless
  // number.
  EXPECT_EQ(Mesh<UILadder>("100,15", "").currentVertCount(), 8);
  EXPECT_EQ(Mesh<UILadder>("100,100", R"(divider="0")").currentVertCount(), 8);
}

TEST_F(Shapes, TrianglesAndPolygons) {
  auto tri = Mesh<UITriangle>("90,30", R"(size="3")");
  ASSERT_EQ(tri.currentVertCount(), 9);
  // Three triangles share the width of 90, so each is 30 wide. For i = 1 the base starts at x =
  // -15 and the tip is at x = 0, on the top edge at y = 15.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(tri.vertices()[3 * i].position.x, -45 + 30 * i);
    EXPECT_FLOAT_EQ(tri.vertices()[3 * i + 2].position.x, -45 + 15 + 30 * i);
    EXPECT_FLOAT_EQ(tri.vertices()[3 * i + 2].position.y, 15);
  }
  EXPECT_EQ(Mesh<UITriangle>("90,30", "").currentVertCount(), 0);

  auto penta = Mesh<UIPolygon>("100,100", "");
  ASSERT_EQ(penta.currentVertCount(), 6);
  EXPECT_FLOAT_EQ(penta.vertices()[1].position.x, 0);  // first corner at the top middle
  EXPECT_FLOAT_EQ(penta.vertices()[1].position.y, 50);
  auto diamond = Mesh<UIPolygon>("100,60", R"(size="4")");
  ASSERT_EQ(diamond.currentVertCount(), 5);
  // Four corners start at the right and reach the top next, at half the node's own width and
  // height; the shape is stretched to the rectangle rather than kept round.
  EXPECT_NEAR(diamond.vertices()[1].position.x, 50, 1e-4);
  EXPECT_NEAR(diamond.vertices()[2].position.y, 30, 1e-4);
  EXPECT_EQ(diamond.indices().back(), 4);
  EXPECT_EQ(diamond.indices()[diamond.indices().size() - 2], 1);  // the last corner closes on the first
}

}  // namespace
