#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "UiTestSupport.h"

namespace {

using eng::Vector2;

// A 400 x 400 viewport at the screen centre over a 400 x 1000 content whose top starts at
// the viewport's top (anchored position 0).
class ScrollRectTest : public uitest::UiFixture {
 protected:
  ScrollRectTest() {
    view = Node("Scroll", 360, 640, 400, 400);
    view->gameObject().AddComponent<eng::Image>();
    view->gameObject().AddComponent<eng::RectMask2D>();
    content = Node("Content", 0, 0, 400, 1000, view);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivotRaw({0.5f, 1});
    content->SetSizeDelta({0, 1000});
    content->SetAnchoredPosition({0, 0});
    scroll = view->gameObject().AddComponent<eng::ScrollRect>();
    scroll->SetContent(content);
    scroll->onValueChanged.AddListener([this](Vector2 v) {
      ++notices;
      last = v;
    });
    Frame();
  }
  float y() const { return content->anchoredPosition().y; }

  eng::RectTransform* view = nullptr;
  eng::RectTransform* content = nullptr;
  eng::ScrollRect* scroll = nullptr;
  int notices = 0;
  Vector2 last{};
};

TEST_F(ScrollRectTest, AFlickKeepsMovingThenSlowsToAStop) {
  Press({360, 500});
  DragTo({360, 500}, {360, 740}, 6);  // 240 px up in 0.1 s
  Release({360, 740});
  float atRelease = y();
  // The drag follows the pointer from where it crossed the threshold (40 px in), and the
  // release frame already coasts a little.
  EXPECT_GT(atRelease, 200);
  EXPECT_LT(atRelease, 240);
  float v0 = scroll->velocity().y;
  EXPECT_GT(v0, 500);
  app.StepSeconds(0.5f);
  EXPECT_GT(y(), atRelease + 100);  // inertia carried it on
  EXPECT_LT(scroll->velocity().y, v0);
  app.StepSeconds(5);
  EXPECT_EQ(scroll->velocity().y, 0);
  // Settled within the end: 1000 content - 400 view.
  EXPECT_LE(y(), 600.01f);
}

TEST_F(ScrollRectTest, PulledPastTheStartItResistsThenSpringsBack) {
  Press({360, 700});
  DragTo({360, 700}, {360, 500}, 10);  // 200 px down, past the top
  float pulled = y();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // rubber band: less than the pointer moved
  Release({360, 500});
  app.StepSeconds(1.0f);
  EXPECT_NEAR(y(), 0, 0.5);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

// Content shorter than the view stays where its pivot puts it (a top pivot: at the top),
// however it is dragged or wheeled.
TEST_F(ScrollRectTest, ShortContentRestsAtItsPivotSide) {
  content->SetSizeDelta({0, 150});
  Frame();
  EXPECT_NEAR(y(), 0, 0.01f);
  MoveTo({360, 640});
  Frame([] { eng::Input::AddScroll({0, -3}); });
  app.StepSeconds(1.0f);
  EXPECT_NEAR(y(), 0, 0.5f);
  Press({360, 700});
  DragTo({360, 700}, {360, 500}, 10);
  Release({360, 500});
  app.StepSeconds(1.0f);
  EXPECT_NEAR(y(), 0, 0.5f);
  // And pulled the other way (a mailbox with two mails).
  Press({360, 500});
  DragTo({360, 500}, {360, 700}, 10);
  Release({360, 700});
  app.StepSeconds(1.0f);
  EXPECT_NEAR(y(), 0, 0.5);
}

TEST_F(ScrollRectTest, TheWheelOverTheViewScrollsByStepsWithinTheContent) {
  MoveTo({360, 640});
  struct Step {
    float wheel;
    float expectY;
  };
  // Turning towards the player (negative steps) shows what lies below.
  const Step steps[] = {{-1, 80}, {-2, 240}, {-10, 600}, {3, 360}, {20, 0}};
  for (const auto& s : steps) {
    Frame([&] { eng::Input::AddScroll({0, s.wheel}); });
    EXPECT_NEAR(y(), s.expectY, 0.01f) << "after " << s.wheel << " steps";
  }
  // Away from the view the wheel reaches nothing.
  MoveTo({50, 50});
  Frame([] { eng::Input::AddScroll({0, -1}); });
  EXPECT_NEAR(y(), 0, 0.01f);
}

TEST_F(ScrollRectTest, StopAndCodeMovesAreNoticedAtFrameEnd) {
  scroll->SetVelocity({0, 2000});
  Frame();
  EXPECT_GT(y(), 0);
  scroll->StopMovement();
  float stopped = y();
  Frame();
  EXPECT_FLOAT_EQ(y(), stopped);
  int before = notices;
  scroll->SetVerticalNormalizedPosition(0);  // the bottom end
  EXPECT_NEAR(y(), 600, 1e-3);
  EXPECT_EQ(notices, before);  // raised at the frame's end, not inside the call
  Frame();
  EXPECT_EQ(notices, before + 1);
  EXPECT_NEAR(last.y, 0, 1e-3);
  Frame();
  EXPECT_EQ(notices, before + 1);  // nothing moved
}

TEST_F(ScrollRectTest, TheMaskHidesContentOutsideTheViewportFromRays) {
  auto* row = Node("Row", 0, -900, 400, 100, content);  // below the viewport
  row->SetAnchors({0.5f, 1}, {0.5f, 1});
  row->gameObject().AddComponent<eng::Image>();
  Frame();
  Vector2 p{360, static_cast<float>(row->WorldRect().center().y)};
  for (auto& h : eng::UISystem::Get().RaycastAll(p)) EXPECT_NE(h.gameObject.get(), &row->gameObject());
  scroll->SetVerticalNormalizedPosition(0);
  Frame();
  Vector2 q{360, row->WorldRect().center().y};
  auto hits = eng::UISystem::Get().RaycastAll(q);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].gameObject.get(), &row->gameObject());
}

}  // namespace
