// Mirror rebounds of the aim path: the struck face or cap, the meeting point, the
// reflected direction, and mirrors of a kind joined into one long mirror.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "board/BubbleType.h"
#include "board/ReboundBubble.h"

using namespace Game;
using board_test::BoardFixture;

namespace {

constexpr int H = BubbleType::BUBBLE_REBOUND_H;
constexpr int LU = BubbleType::BUBBLE_REBOUND_LU;
constexpr int RU = BubbleType::BUBBLE_REBOUND_RU;

class MirrorTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    map->SetDropBottomY(-62);
  }
  const ReboundBubble& Mirror(Vector2Int p) { return *dynamic_cast<ReboundBubble*>(map->GetBubble(p)); }
};

void ExpectNear(eng::Vector3 a, eng::Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

TEST_F(MirrorTest, MirrorLinesAreTheEdgesOfATurnedSquare) {
  Place({{0, 0, H}, {0, 1, LU}});
  const auto& h = Mirror({0, 0});
  const eng::Vector3 c = h.transform()->localPosition();
  ExpectNear(h.ReboundLine1P1(), {c.x - 0.625f, c.y - 0.625f});
  ExpectNear(h.ReboundLine1P2(), {c.x + 0.625f, c.y - 0.625f});
  ExpectNear(h.ReboundLine2P1(), {c.x - 0.625f, c.y + 0.625f});
  ExpectNear(h.ReboundLine2P2(), {c.x + 0.625f, c.y + 0.625f});
  // The turned square, against the corner offsets m·sin 15° and m·cos 15° (m = W·√2).
  const float m = 0.625f * std::sqrt(2.0f), s = m * 0.25881904f, C = m * 0.9659258f;
  auto lu = Mirror({0, 1}).LinesAround({0, 0, 0});
  ExpectNear(lu[0], {s, -C});
  ExpectNear(lu[1], {C, s});
  ExpectNear(lu[2], {-C, -s});
  ExpectNear(lu[3], {-s, C});
  auto ru = dynamic_cast<const ReboundBubble&>(*factory.GenerateBubble(RU)).LinesAround({0, 0, 0});
  ExpectNear(ru[0], {-C, s});
  ExpectNear(ru[1], {-s, -C});
  ExpectNear(ru[2], {s, C});
  ExpectNear(ru[3], {C, -s});
}

TEST_F(MirrorTest, AlignedMirrorsOfAKindActAsOneMirror) {
  // Horizontal mirrors with a plain bubble and a mirror of another kind in the row.
  Place({{4, 2, H},
         {4, 5, 1},
         {4, 8, H},
         {4, 10, LU},
         // Left-up mirrors along the rising diagonal through (5, 3).
         {4, 4, LU},
         {5, 3, LU},
         {6, 3, LU},
         // Right-up mirrors along the falling diagonal through (8, 6).
         {7, 5, RU},
         {8, 6, RU},
         {9, 6, RU}});
  eng::Vector3 a, b, c, d;
  for (Vector2Int p : {Vector2Int{4, 2}, Vector2Int{4, 8}}) {
    map->GetReboundLine(Mirror(p), a, b, c, d);
    EXPECT_NEAR(a.x, map->GetBubblePosition(4, 2).x - 0.625f, 1e-5);
    EXPECT_NEAR(c.x, a.x, 1e-5);
    EXPECT_NEAR(b.x, map->GetBubblePosition(4, 8).x + 0.625f, 1e-5);
    EXPECT_NEAR(d.x, b.x, 1e-5);
  }
  const auto own = [&](Vector2Int p) { return Mirror(p).LinesAround(map->GetBubblePosition(p)); };
  map->GetReboundLine(Mirror({5, 3}), a, b, c, d);
  ExpectNear(a, own({6, 3})[0]);
  ExpectNear(c, own({6, 3})[2]);
  ExpectNear(b, own({4, 4})[1]);
  ExpectNear(d, own({4, 4})[3]);
  map->GetReboundLine(Mirror({8, 6}), a, b, c, d);
  ExpectNear(a, own({7, 5})[0]);  // above-left of an even row
  ExpectNear(b, own({9, 6})[1]);  // below-right
}

TEST_F(MirrorTest, AShotMeetingAHorizontalMirrorFromBelowComesBackDown) {
  Place({{5, 6, H}});
  const eng::Vector3 centre = map->GetBubblePosition(5, 6);
  const eng::Vector3 E0 = map->GetEmitPosition();
  const eng::Vector3 touch{centre.x - 0.025f, centre.y, 0};
  const float k = (touch.y - E0.y) / (touch.x - E0.x);
  map->OnCalculateFinalPoint(touch);
  ASSERT_TRUE(map->CanHandle());
  const auto& path = *map->m_linePositions;
  ASSERT_EQ(path.size(), 3u);
  // It meets the bottom face, then leaves through the bottom along the mirrored slope.
  EXPECT_NEAR(path[1].y, centre.y - 0.625f, 1e-4);
  EXPECT_NEAR(path[1].x, E0.x + (path[1].y - E0.y) / k, 1e-4);
  EXPECT_NEAR((path[2].y - path[1].y) / (path[2].x - path[1].x), -k, std::fabs(k) * 1e-3);
  EXPECT_TRUE(map->IsBottomExit());
  EXPECT_NEAR(path[2].y, -62 + 0.3125f, 1e-4);
}

struct ReboundCase {
  const char* name;
  std::vector<std::tuple<int, int, int>> cells;
  Vector2Int hit;
  eng::Vector3 E, P;
  eng::Vector3 start;      // where the next segment starts
  eng::Vector2 reflected;  // its direction (slope compared)
};

class Rebounds : public MirrorTest, public ::testing::WithParamInterface<ReboundCase> {};

TEST_P(Rebounds, StruckLineMeetingPointAndReflection) {
  const ReboundCase& c = GetParam();
  std::vector<std::vector<int>> rows(10, std::vector<int>(12, 0));
  for (auto [r, col, v] : c.cells) rows[r][col] = v;
  Build(rows);
  std::vector<eng::Vector3> work;
  ASSERT_TRUE(map->CheckReboundBubble(map->GetBubble(c.hit), c.E, c.P, work));
  ASSERT_TRUE(map->m_linePositions);  // the continued path was stored whole
  const auto& list = *map->m_linePositions;
  ASSERT_GE(list.size(), 3u);
  ExpectNear(list[0], c.E);
  ExpectNear(list[1], c.start);
  const float slope = (list[2].y - list[1].y) / (list[2].x - list[1].x);
  const float expected = c.reflected.y / c.reflected.x;
  EXPECT_NEAR(slope, expected, std::fabs(expected) * 1e-2f);
}

// Row 4 centres: column 0 at x -3.4375, 5 at -0.3125, 8 at 1.5625; y -2.4775, so the bottom
// face lies at y -3.1025.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rebounds,
    ::testing::Values(
        // Beyond the hit mirror's own face, but on the face of the long mirror: the face.
        ReboundCase{"LongMirrorFace",
                    {{4, 2, H}, {4, 5, 1}, {4, 8, H}},
                    {4, 8},
                    {0, -20, 0},
                    {0.5f, -3.1025f, 0},
                    {0.5f, -3.1025f, 0},
                    {0.5f, -16.8975f}},
        // The same shot at the lone mirror meets it beyond its end: the nearer cap (left).
        ReboundCase{
            "EndCap", {{4, 8, H}}, {4, 8}, {0, -20, 0}, {0.5f, -3.1025f, 0}, {0.9375f, 11.6828f, 0}, {-0.5f, 16.8975f}},
        // At the left edge of its row with the start nearer the left cap: the face, the
        // meeting point pulled back inside the wall.
        ReboundCase{"EdgeMirrorKeepsItsFace",
                    {{4, 0, H}},
                    {4, 0},
                    {-3.4375f, -20, 0},
                    {-4.2f, -3.1025f, 0},
                    {-3.4365f, -3.1025f, 0},
                    {-0.7625f, -16.8975f}},
        // A start inside the band reflects from the start itself, off the nearer cap.
        ReboundCase{
            "StartInsideTheBand", {{4, 5, H}}, {4, 5}, {0.2f, -2.6f, 0}, {1.2f, -5.6f, 0}, {0.2f, -2.6f, 0}, {-1, -3}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DegenerateCase {
  const char* name;
  int kind;
  eng::Vector3 E, P;
};

class DegenerateRebounds : public MirrorTest, public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(DegenerateRebounds, NeverYieldAnInvalidPoint) {
  Place({{4, 5, GetParam().kind}});
  std::vector<eng::Vector3> list;
  ASSERT_TRUE(map->CheckReboundBubble(map->GetBubble({4, 5}), GetParam().E, GetParam().P, list));
  for (const auto& p : list) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  for (const auto& p : map->GetMovePathPositions()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateRebounds,
    ::testing::Values(
        // Straight up into a horizontal face: the reflection is vertical.
        DegenerateCase{"VerticalIntoAFace", H, {0.2f, -20, 0}, {0.2f, -10, 0}},
        // Along the faces of a turned mirror: no crossing with the face at all.
        DegenerateCase{"ParallelToTheFaces", LU, {-0.3125f - 5.0f, -2.4775f - 8.660254f, 0}, {-0.3125f, -2.4775f, 0}},
        // Flat along a horizontal face.
        DegenerateCase{"FlatAlongAFace", H, {-3.0f, -3.1025f, 0}, {-2.0f, -3.1025f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MirrorTest, OtherBubblesAreNoMirrors) {
  Place({{4, 5, 1}});
  std::vector<eng::Vector3> list;
  EXPECT_FALSE(map->CheckReboundBubble(map->GetBubble({4, 5}), {0, -20, 0}, {0, -3, 0}, list));
  EXPECT_FALSE(map->CheckReboundBubble(nullptr, {0, -20, 0}, {0, -3, 0}, list));
  EXPECT_TRUE(list.empty());
}

}  // namespace
