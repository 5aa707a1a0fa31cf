/*
 * Tests a view's per-frame updates, delayed actions and show and hide callbacks through a probe
 * that records what ran. The fixture registers the probe under a name, loads it through the
 * manager and leaves it hidden, so a test must show it before updates or delays are accepted.
 * Stepping frames then drives the callbacks, and each test compares the record with an exact
 * expected result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/UiTestScene.h"
#include "framework/ui/ViewFactory.h"

using namespace Game::Framework;

namespace {

class ProbeView : public UIView {
 public:
  std::vector<std::string> calls;
  int shows = 0;
  int hides = 0;
  void A() {
    calls.push_back("A");
    // Removes itself while the update list is being run, the case in which a careless loop would
    // skip the next entry, B.
    RemoveUpdate(ENG_METHOD(this, A));
  }
  void B() { calls.push_back("B"); }
  void Ping() { calls.push_back("Ping"); }
  void PostPing(float t) { PostDelay(ENG_METHOD(this, Ping), t); }
  bool Pending() { return HasDelay(ENG_METHOD(this, Ping)); }

 protected:
  void OnInit() override {}
  void OnShow() override { ++shows; }
  void OnHide() override { ++hides; }
};

class ViewTest : public fwtest::UiTest {
 protected:
  void SetUp() override {
    fwtest::UiTest::SetUp();
    ViewFactory::Register("RuleView", [] { return std::unique_ptr<UIView>(std::make_unique<ProbeView>()); });
    ui->LoadView("RuleView");
    view = ui->GetView<ProbeView>("RuleView");
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    ViewFactory::Register("RuleView", nullptr);
    fwtest::UiTest::TearDown();
  }
  ProbeView* view = nullptr;
};

TEST_F(ViewTest, RemovingDuringTheStepSkipsNoNeighbourAndDuplicatesAreKeptOnce) {
  view->Show();
  view->AddUpdate(ENG_METHOD(view, A));
  view->AddUpdate(ENG_METHOD(view, B));
  view->AddUpdate(ENG_METHOD(view, B));
  view->AddUpdate(nullptr);
  EXPECT_EQ(view->updateCount(), 2u);
  Step(2);
  // A runs in the first frame only and B in both. A skipped neighbour would give A, B; a kept
  // duplicate would give A, B, B, B, B.
  EXPECT_EQ(view->calls, (std::vector<std::string>{"A", "B", "B"}));
  view->Hide();
  Step();
  EXPECT_EQ(view->calls.size(), 3u);  // no updates while hidden
}

TEST_F(ViewTest, DelayedActionsRunOnceAndEndWithTheShownView) {
  view->PostPing(0.1f);  // hidden: refused, no entry
  EXPECT_FALSE(view->Pending());
  EXPECT_TRUE(log.Contains("inactive"));
  view->Show();
  view->PostPing(0.1f);
  // Refused while the first post is pending, so Ping runs once.
  view->PostPing(0.1f);
  EXPECT_TRUE(log.Contains("has delay : Ping"));
  Step(10);
  EXPECT_EQ(view->calls, std::vector<std::string>{"Ping"});
  EXPECT_FALSE(view->Pending());
  view->PostPing(0.5f);
  view->Hide();
  Step();
  EXPECT_FALSE(view->Pending());  // hiding ended the run and its entry
  view->Show();
  Step(60);
  EXPECT_EQ(view->calls.size(), 1u);
}

TEST_F(ViewTest, ShowAndHideCallbacksRunOncePerTransitionWithTheBundle) {
  auto b = std::make_shared<Bundle>();
  b->intValue = 7;
  view->Show(b);
  // Already shown, so the new bundle must not replace b.
  ui->Show("RuleView", std::make_shared<Bundle>());
  EXPECT_EQ(view->shows, 1);
  EXPECT_EQ(view->bundle, b);
  ui->Hide("RuleView");
  ui->Hide("RuleView");
  EXPECT_EQ(view->hides, 1);
  EXPECT_EQ(view->bundle, nullptr);
  EXPECT_TRUE(log.Contains("view RuleView show"));
}

}  // namespace
