/*
 * Checks how anchors, pivot, size and position combine into a world rectangle, and how a canvas
 * scales to the screen. The tables pair setter inputs with results worked out by hand, while the
 * single tests cover reads right after a change, setters that must agree, and a copied canvas.
 * Rectangle reads need no frame in between, but the scaler test refreshes the canvas after
 * changing the screen size and scale mode.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "UiTestSupport.h"

namespace {

using eng::Rect;
using eng::RectTransform;
using eng::Vector2;

struct RectCase {
  const char* name;
  // Per axis the size is parent size * (anchorMax - anchorMin) + sizeDelta, and anchoredPosition
  // moves the pivot away from its anchor point.
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect expectedWorld;  // the parent spans (100,200)-(500,600)
};

class RectCases : public uitest::UiFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectCases, PlacesTheRectangleFromAnchorsPivotAndSize) {
  const RectCase& c = GetParam();
  RectTransform* parent = Node("Parent", 300, 400, 400, 400);
  auto* g = eng::GameObject::CreateWith<RectTransform>("Child", parent);
  auto* rt = dynamic_cast<RectTransform*>(&g->transform());
  rt->SetAnchors(c.anchorMin, c.anchorMax);
  rt->SetPivotRaw(c.pivot);
  rt->SetSizeDelta(c.sizeDelta);
  // Set last, so that it overrides whatever the earlier setters did to the position.
  rt->SetAnchoredPosition(c.anchoredPosition);
  Rect w = rt->WorldRect();
  EXPECT_NEAR(w.x, c.expectedWorld.x, 1e-3);
  EXPECT_NEAR(w.y, c.expectedWorld.y, 1e-3);
  EXPECT_NEAR(w.width, c.expectedWorld.width, 1e-3);
  EXPECT_NEAR(w.height, c.expectedWorld.height, 1e-3);
}

// In topLeftPivotCorner the anchor is (100, 600), the offset gives (110, 580), and the pivot is
// the top-left corner, so the bottom is 580 - 40 = 540. In stretchWithInsets the width is 400 - 40
// = 360, centred on 300, hence x = 120.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RectCases,
    ::testing::Values(
        RectCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {250, 375, 100, 50}},
        RectCase{"topLeftPivotCorner", {0, 1}, {0, 1}, {0, 1}, {80, 40}, {10, -20}, {110, 540, 80, 40}},
        RectCase{"stretchWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {120, 210, 360, 380}},
        RectCase{"topStretchBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}, {100, 540, 400, 60}},
        RectCase{"bottomRight", {1, 0}, {1, 0}, {1, 0}, {50, 50}, {-5, 5}, {445, 205, 50, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public uitest::UiFixture {};

TEST_F(RectTransformTest, ChangesAreVisibleToTheNextReadAtOnce) {
  RectTransform* parent = Node("Parent", 300, 400, 400, 400);
  auto* child = dynamic_cast<RectTransform*>(&eng::GameObject::CreateWith<RectTransform>("Child", parent)->transform());
  child->SetAnchors({0, 0}, {1, 1});
  child->SetSizeDelta({0, 0});
  EXPECT_FLOAT_EQ(child->WorldRect().width, 400);
  parent->SetSizeDelta({200, 100});  // no frame in between
  EXPECT_FLOAT_EQ(child->WorldRect().width, 200);
  EXPECT_FLOAT_EQ(child->position().x, 300);
  parent->SetAnchoredPosition({50, 60});
  EXPECT_FLOAT_EQ(child->position().x, 50);
}

TEST_F(RectTransformTest, OffsetsAndPositionSettersAgree) {
  RectTransform* parent = Node("Parent", 300, 400, 400, 400);
  auto* rt = dynamic_cast<RectTransform*>(&eng::GameObject::CreateWith<RectTransform>("Child", parent)->transform());
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  Rect w = rt->WorldRect();
  EXPECT_FLOAT_EQ(w.x, 110);
  EXPECT_FLOAT_EQ(w.y, 220);
  EXPECT_FLOAT_EQ(w.xMax(), 470);
  EXPECT_FLOAT_EQ(w.yMax(), 560);
  // Setting the local position moves the anchored position and nothing else.
  rt->SetLocalPosition({0, 0, 0});
  // Local zero is the parent's pivot, at x = 300; the centre was (110 + 470) / 2 = 290 before.
  EXPECT_FLOAT_EQ(rt->position().x, 300);
  EXPECT_FLOAT_EQ(rt->WorldRect().width, 360);
  // Moving the pivot keeps the rectangle in place.
  rt->SetPivot({0, 0});
  EXPECT_FLOAT_EQ(rt->WorldRect().width, 360);
  EXPECT_FLOAT_EQ(rt->WorldRect().center().x, 300);
}

struct ScalerCase {
  int width, height;
  float match, expectedScale;
};

class CanvasScaler : public uitest::UiFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScaler, MapsTheDesignResolutionToTheScreen) {
  const ScalerCase& c = GetParam();
  eng::Screen::SetSize(c.width, c.height);
  canvas->scaleMode = eng::Canvas::ScaleMode::ScaleWithScreenSize;
  canvas->matchWidthOrHeight = c.match;
  canvas->Refresh();
  // Match 0 uses width / 750, as in 720 / 750 = 0.96, and match 1 uses height / 1334. In the 0.5
  // case both ratios are 1, so the blend is 1 too.
  EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-3);
  auto* root = dynamic_cast<RectTransform*>(&canvasObject->transform());
  // The root spans the whole screen in pixels.
  Rect w = root->WorldRect();
  EXPECT_NEAR(w.x, 0, 1e-2);
  EXPECT_NEAR(w.width, c.width, 1e-2);
  EXPECT_NEAR(w.height, c.height, 1e-2);
  if (c.match == 0) {
    EXPECT_NEAR(root->size().x, 750, 1e-2);
  } else if (c.match == 1) {
    EXPECT_NEAR(root->size().y, 1334, 1e-2);
  }
  // The screen size is static and outlives the fixture, so it is put back for later tests. The
  // checks above are EXPECTs, so a failed one does not return early and skip this line.
  eng::Screen::SetSize(720, 1280);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaler,
                         ::testing::Values(ScalerCase{720, 1280, 0, 0.96f}, ScalerCase{1080, 2340, 0, 1.44f},
                                           ScalerCase{1080, 2340, 1, 2340.0f / 1334}, ScalerCase{750, 1334, 0.5f, 1}),
                         [](const auto& info) {
                           // 1080 x 2340 occurs twice, so the match is needed to keep the names
                           // unique. Ten times the value as an int avoids the dot, which gtest
                           // names may not hold: 0.5 becomes 5.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                  "_match" + std::to_string(static_cast<int>(info.param.match * 10));
                         });

}  // namespace

namespace {

TEST_F(RectTransformTest, ACopiedCanvasFollowsItsOwnCanvas) {
  Node("Child", 100, 100, 50, 50);
  eng::GameObject* copy = eng::GameObject::Instantiate(*canvasObject);
  // With the original alive, a copy still tied to it would read the same 720 and the mistake would
  // not show.
  eng::DestroyImmediate(canvasObject);
  canvasObject = nullptr;
  auto* root = dynamic_cast<RectTransform*>(&copy->transform());
  EXPECT_FLOAT_EQ(root->WorldRect().width, 720);  // reads the copy's canvas, not the freed one
  copy->GetComponent<eng::Canvas>()->scaleFactorOverride = 2;
  EXPECT_FLOAT_EQ(root->size().x, 360);
}

}  // namespace
