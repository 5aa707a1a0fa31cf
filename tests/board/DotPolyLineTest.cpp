/*
 * Checks a dotted line that lays dots along a polyline and moves them forward over time. SetPoints
 * decides how many dots there are, GetPoint says where a dot is at a given time, and Show and Hide
 * start and stop the routine that places them. The fixture builds a small dot template under a
 * container and makes the line on it, so a test starts with a line that has no points set yet.
 */
#include <gtest/gtest.h>

#include "board/DotPolyLine.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace Game;

namespace {

class DotPolyLineTest : public ::testing::Test {
 protected:
  // The dot template, with its children Color0 to Color5, is in place before the line is
  // constructed on the container.
  void SetUp() override {
    container = eng::GameObject::Create("BubbleContainer");
    eng::GameObject* dot = eng::GameObject::Create("LinePoint", &container->transform());
    for (int i = 0; i <= 5; ++i) eng::GameObject::Create("Color" + std::to_string(i), &dot->transform());
    line = std::make_unique<DotPolyLine>(&container->transform());
  }
  // Members are destroyed in reverse order, so the line goes first, while the app and its objects
  // still exist.
  eng::App app;
  eng::GameObject* container = nullptr;
  std::unique_ptr<DotPolyLine> line;
};

TEST_F(DotPolyLineTest, OneDotPerHalfUnitRoundedUp) {
  const std::pair<float, int> cases[] = {{3.2f, 7}, {3.0f, 6}, {0.1f, 1}, {10.0f, 20}};
  for (auto [length, dots] : cases) {
    // The path bends at 60 percent of its length, so the dot count must come from the sum of both
    // segments. For 3.2 that is 1.92 + 1.28, and 3.2 / 0.5 = 6.4 rounds up to 7.
    line->SetPoints({{0, 0, 0}, {0, length * 0.6f, 0}, {length * 0.4f, length * 0.6f, 0}});
    EXPECT_EQ(line->dotCount(), dots) << length;
  }
  line->SetPoints({{0, 0, 0}});  // fewer than two points change nothing
  EXPECT_EQ(line->dotCount(), 20);
}

TEST_F(DotPolyLineTest, ShorteningDropsDotsFromTheFrontAndTheLineKeepsItsOwnCopy) {
  std::vector<eng::Vector3> points{{0, 0, 0}, {0, 3, 0}};
  line->SetPoints(points);
  // The pointers are kept to compare identity later. Length 3 gives six dots and length 2 gives
  // four, so two leave from the front and before[2] becomes the first.
  std::vector<DotPolyLine::LineDot*> before = line->dots();
  points[1] = {0, 99, 0};  // the caller reuses its list
  EXPECT_EQ(line->points()[1], (eng::Vector3{0, 3, 0}));
  line->SetPoints({{0, 0, 0}, {0, 2, 0}});
  ASSERT_EQ(line->dotCount(), 4);
  EXPECT_EQ(line->dots().front(), before[2]);
  // A dropped dot is not destroyed but moved to y = 2000, which is why the old pointer can still
  // be read here.
  EXPECT_EQ(before[0]->transform()->localPosition(), (eng::Vector3{0, 2000, 0}));
  line->SetPoints({{0, 0, 0}, {0, 3, 0}});
  EXPECT_EQ(line->dots()[0], before[2]);  // the kept dots stay in front, new ones are appended
}

// A dot's distance along the path is its index times 0.5 plus the time, wrapped at the row's
// length. Dot 0 at 1.25 uses up the first segment of 1 and goes 0.25 into the second.
TEST_F(DotPolyLineTest, DotsMarchAlongThePolyline) {
  line->SetPoints({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});  // length 2, four dots
  EXPECT_EQ(line->GetPoint(0, 0.0f), (eng::Vector3{0, 0, 0}));
  EXPECT_EQ(line->GetPoint(1, 0.0f), (eng::Vector3{0, 0.5f, 0}));
  EXPECT_EQ(line->GetPoint(3, 0.0f), (eng::Vector3{0.5f, 1, 0}));
  EXPECT_EQ(line->GetPoint(0, 1.25f), (eng::Vector3{0.25f, 1, 0}));  // one unit per second
  EXPECT_EQ(line->GetPoint(0, 2.0f), (eng::Vector3{0, 0, 0}));       // wraps after the whole row
}

TEST_F(DotPolyLineTest, ShowStartsOnePlacementAndHideStopsIt) {
  line->SetPoints({{0, 0, 0}, {0, 2, 0}});
  line->Show();
  line->Show();
  EXPECT_EQ(line->placementStarts(), 1);
  EXPECT_TRUE(line->placementRunning());
  app.StepSeconds(0.5f);
  // Dot 0 starts at the origin and climbs one unit per second, so its height equals the elapsed
  // time. At 0.5 it is well short of the wrap at 2.
  EXPECT_NEAR(line->dots()[0]->transform()->localPosition().y, eng::Time::time(), 0.02f);
  EXPECT_TRUE(line->dots()[0]->transform()->gameObject().activeSelf());
  line->Hide();
  EXPECT_FALSE(line->placementRunning());
  EXPECT_FALSE(line->dots()[0]->transform()->gameObject().activeSelf());
  line->Show();
  EXPECT_EQ(line->placementStarts(), 2);
}

TEST_F(DotPolyLineTest, ColoursShowOneChildAndReplaceInvalidColours) {
  line->SetPoints({{0, 0, 0}, {0, 3, 0}});
  line->SetLineColor(3);
  auto* dot = line->dots()[0];
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(dot->m_colors[i]->gameObject().activeSelf(), i == 3) << i;
  // 0 and 6 lie just outside the valid range of 1 to 5. The replacement colour is not fixed, so
  // only its range is checked, and the Color0 child must stay hidden.
  for (int invalid : {0, 6}) {
    line->SetLineColor(invalid);
    for (auto* d : line->dots()) {
      EXPECT_GE(d->color(), 1);
      EXPECT_LE(d->color(), 5);
      EXPECT_FALSE(d->m_colors[0]->gameObject().activeSelf());
    }
  }
}

}  // namespace
