/*
 * Tests finding shown nodes by path and the script commands built on such paths. The fixture
 * builds a small view with one button, whose click changes both a counter and a label, so a
 * scripted tap can be confirmed from code and from within the script. A second, inactive BtnStart
 * checks that hidden nodes are passed over.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/script/ScriptDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "UiTestSupport.h"
#include "support/TempDir.h"

namespace {

class UiQueryTest : public uitest::UiFixture {
 protected:
  UiQueryTest() {
    auto* view = Node("StartView", 360, 640, 720, 1280);
    auto* content = Node("Content", 0, 0, 720, 1280, view);
    auto* btn = Node("BtnStart", 0, -200, 300, 100, content);
    btn->gameObject().AddComponent<eng::Image>();
    // The handler captures the fixture, not the label's value, so it reads the label at the time
    // of the click, after the assignment below has run.
    btn->gameObject().AddComponent<eng::Button>()->onClick.AddListener([this] {
      ++clicks;
      label->SetText("Started");
    });
    label = Node("Label", 0, 0, 300, 100, btn)->gameObject().AddComponent<eng::Text>();
    label->SetText("Start");
    // An inactive node of the same path tail is not "shown".
    auto* hidden = Node("Hidden", 0, 0, 10, 10);
    Node("BtnStart", 0, 0, 10, 10, hidden);
    hidden->gameObject().SetActive(false);
  }

  bool Run(const char* script) {
    eng::ScriptDriver driver;
    EXPECT_TRUE(driver.LoadText(script));
    test::TempDir shots;
    driver.Attach(app, shots.str());
    // Stops at the quit request, with a cap of 60 frames so that a script that does not finish
    // cannot hang the test.
    for (int i = 0; i < 60 && !app.quitRequested(); ++i) app.Step();
    return !driver.failed();
  }

  eng::Text* label = nullptr;
  int clicks = 0;
};

TEST_F(UiQueryTest, FindsShownNodesByTheirPathOrItsTail) {
  auto* byTail = eng::UiQuery::FindShown("StartView/Content/BtnStart");
  ASSERT_NE(byTail, nullptr);
  EXPECT_EQ(byTail, eng::UiQuery::FindShown("Canvas/StartView/Content/BtnStart"));
  EXPECT_EQ(eng::UiQuery::FindShown("Content/BtnStart"), byTail);
  EXPECT_EQ(eng::UiQuery::FindShown("tView/Content/BtnStart"), nullptr);  // whole names only
  auto c = eng::UiQuery::ScreenCenter(*byTail);
  EXPECT_FLOAT_EQ(c.x, 360);
  // The view is centred at 640 and the content sits on its centre, so the button's offset of -200
  // gives 640 - 200 = 440, measured upwards from the bottom.
  EXPECT_FLOAT_EQ(c.y, 440);
}

TEST_F(UiQueryTest, ScriptsTapNodesAndCheckTexts) {
  EXPECT_TRUE(Run("tap StartView/Content/BtnStart\nframes 2\nexpect-text BtnStart/Label \"Started\"\n"));
  EXPECT_EQ(clicks, 1);
}

class FailingScripts : public UiQueryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailingScripts, FailTheRun) { EXPECT_FALSE(Run(GetParam())); }

// The rows cover a text that differs, a path with no node, a node that exists but is inactive, and
// a shown node that carries no Text.
INSTANTIATE_TEST_SUITE_P(Table, FailingScripts,
                         ::testing::Values("expect-text BtnStart/Label \"Go\"\n", "tap StartView/Nope\n",
                                           "tap Hidden/BtnStart\n", "expect-text StartView \"x\"\n"));

}  // namespace
