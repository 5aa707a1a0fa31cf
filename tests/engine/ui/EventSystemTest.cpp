/*
 * Simulates taps, moves and drags, then checks which object hears which pointer event and in what
 * order. The routing fixture holds a panel with a recording component and a ray-taking child
 * without handlers, so a hit on the child must travel up the hierarchy before anything is logged.
 * That log starts empty in each test, because gtest builds a new fixture every time. A separate
 * table puts an image over a button and varies what lets rays pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "UiTestSupport.h"

namespace {

using eng::PointerEventData;
using eng::Vector2;

// Records every pointer event it receives, with the click count of clicks.
class Recorder : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler {
  ENG_COMPONENT(Recorder)

 public:
  // Declaring the copy constructor suppresses the implicit default one, so the default has to be
  // asked for; AddComponent<Recorder>() passes no arguments.
  Recorder() = default;
  Recorder(const Recorder&) = default;
  std::vector<std::string> log;
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData& e) override { log.push_back("click" + std::to_string(e.clickCount)); }
  void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  // Runs of drags collapse into one entry: three calls in a row log a single "drag", so expected
  // lists do not depend on how many steps a gesture takes. The empty check must come first, since
  // back() on an empty vector is undefined.
  void OnDrag(PointerEventData&) override {
    if (log.empty() || log.back() != "drag") log.push_back("drag");
  }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

// Takes only clicks, for bubbling past an object that takes presses.
class ClickOnly : public eng::Component, public eng::IPointerClickHandler {
  ENG_COMPONENT(ClickOnly)

 public:
  ClickOnly() = default;
  ClickOnly(const ClickOnly&) = default;
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class PointerRouting : public uitest::UiFixture {
 protected:
  PointerRouting() {
    panel = Node("Panel", 360, 640, 400, 400);
    panel->gameObject().AddComponent<eng::Image>();
    recorder = panel->gameObject().AddComponent<Recorder>();
    icon = Node("Icon", 0, 0, 100, 100, panel);
    icon->gameObject().AddComponent<eng::Image>();  // takes rays, handles nothing
    Frame();
  }
  // Borrowed pointers into the scene; nothing here deletes them. The null initialisers run before
  // the constructor body, which then fills them in.
  eng::RectTransform* panel = nullptr;
  eng::RectTransform* icon = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(PointerRouting, EventsOnAChildWithoutHandlersBubbleToTheNearestAncestor) {
  Tap({360, 640});
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter", "down", "up", "click1"}));
  // (10, 10) lies outside the panel, which spans 160 to 560 in x and 440 to 840 in y, so the
  // pointer leaves it.
  MoveTo({10, 10});
  EXPECT_EQ(recorder->log.back(), "exit");
}

TEST_F(PointerRouting, MovingPastTheThresholdStartsADragAndCancelsTheClick) {
  Press({360, 640});
  MoveTo({364, 640});  // under the 10 px threshold: still a press
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter", "down"}));
  // Ends 60 px away from the press point, well past the threshold. The release then gives "up"
  // before "end", with no click between or after them.
  DragTo({364, 640}, {360, 700}, 3);
  Release({360, 700});
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter", "down", "begin", "drag", "up", "end"}));
}

TEST_F(PointerRouting, ASecondPressWithinTheIntervalCountsTwoClicks) {
  auto clicks = [&] {
    std::vector<std::string> out;
    for (auto& s : recorder->log)
      if (s.starts_with("click")) out.push_back(s);
    return out;
  };
  Tap({360, 640});
  Frame();  // 3 frames = 0.05 s since the first press
  Tap({360, 640});
  EXPECT_EQ(clicks(), (std::vector<std::string>{"click1", "click2"}));
  // The long pause ends the series, so the next tap counts from 1 again instead of reaching
  // click3.
  app.StepSeconds(0.4f);
  Tap({360, 640});
  EXPECT_EQ(clicks().back(), "click1");
}

TEST_F(PointerRouting, AClickGoesOnlyToTheObjectThatTookThePress) {
  // The press bubbles to the panel, but the release's click handler is the child: the two
  // differ, so neither hears a click.
  auto* child = icon->gameObject().AddComponent<ClickOnly>();
  Tap({360, 640});
  EXPECT_EQ(child->clicks, 0);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"enter", "down", "up"}));
}

struct CoverCase {
  const char* name;
  bool coverTakesRays;
  bool coverGroupBlocks;
  bool expectClick;
};

// UiFixture already brings the gtest Test base, so the parameter comes from WithParamInterface;
// TestWithParam would add a second one.
class Covering : public uitest::UiFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covering, AnImageOnTopBlocksTheButtonUnlessItLetsRaysThrough) {
  const CoverCase& c = GetParam();
  auto* button = Node("Button", 360, 640, 200, 100);
  button->gameObject().AddComponent<eng::Image>();
  int clicks = 0;
  button->gameObject().AddComponent<eng::Button>()->onClick.AddListener([&] { ++clicks; });
  auto* cover = Node("Cover", 360, 640, 720, 1280);  // a later sibling: drawn on top
  cover->gameObject().AddComponent<eng::Image>()->SetRaycastTarget(c.coverTakesRays);
  cover->gameObject().AddComponent<eng::CanvasGroup>()->blocksRaycasts = c.coverGroupBlocks;
  Frame();
  // The hit list shows what rays can reach, while the click count shows what the event system did
  // with it. In the blocking case the button is still in the list, yet the tap goes to the cover
  // on top, and bubbling climbs from there to its ancestors, not to a sibling.
  auto hits = eng::UISystem::Get().RaycastAll({360, 640});
  Tap({360, 640});
  EXPECT_EQ(clicks, c.expectClick ? 1 : 0);
  if (c.expectClick) {
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.get(), &button->gameObject());
  } else {
    ASSERT_EQ(hits.size(), 2u);  // topmost first
    EXPECT_EQ(hits[0].gameObject.get(), &cover->gameObject());
    EXPECT_EQ(hits[1].gameObject.get(), &button->gameObject());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Covering,
                         ::testing::Values(CoverCase{"blocking", true, true, false},
                                           CoverCase{"notARaycastTarget", false, true, true},
                                           CoverCase{"groupLetsRaysThrough", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerRouting, ExecuteDeliversToTheExactObjectOnly) {
  PointerEventData e;
  // The icon has no handler of its own, and Execute reports false instead of climbing to the panel
  // as a tap would.
  EXPECT_FALSE(eng::ExecuteEvents::Execute<eng::IPointerDownHandler>(&icon->gameObject(), e,
                                                                     &eng::IPointerDownHandler::OnPointerDown));
  EXPECT_TRUE(recorder->log.empty());
  EXPECT_TRUE(eng::ExecuteEvents::Execute<eng::IPointerDownHandler>(&panel->gameObject(), e,
                                                                    &eng::IPointerDownHandler::OnPointerDown));
  EXPECT_EQ(recorder->log, std::vector<std::string>{"down"});
  // A disabled handler hears nothing.
  recorder->SetEnabled(false);
  EXPECT_FALSE(eng::ExecuteEvents::Execute<eng::IPointerDownHandler>(&panel->gameObject(), e,
                                                                     &eng::IPointerDownHandler::OnPointerDown));
}

TEST_F(PointerRouting, InactiveOrDisabledButtonsDoNotClick) {
  auto* b = panel->gameObject().AddComponent<eng::Button>();
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  // Two separate reasons to refuse a click are tried in turn: first the button's own flag, then,
  // with that flag back on, the group's. One count at the end covers both taps.
  b->SetInteractable(false);
  Tap({360, 640});
  b->SetInteractable(true);
  panel->gameObject().AddComponent<eng::CanvasGroup>()->interactable = false;
  Tap({360, 640});
  EXPECT_EQ(clicks, 0);
}

}  // namespace
