/*
 * Tests the pager that shows one page at a time with three slots: the one before, the current one
 * and the one after. A fixture template supplies the nodes, and TrailAdapter records which pages
 * the pager fills and releases. Make builds a pager for a number of pages, Drag feeds it pointer
 * events, and the tests compare slot positions, page numbers, the trail and the reported page
 * changes. A slide takes frames, so Settle runs before a final position is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/templates/Templates.h"
#include "screens/hall/PageView.h"
#include "screens/support/ScreensTest.h"

using namespace Game;

namespace {

// Must match the width of Pager and its slots in the template below, as the expected positions are
// multiples of it.
constexpr float kW = 600;

// Three page slots on a pager 600 wide, inside a holder scaled by 2 on screen.
constexpr const char* kFixture = R"(
<Node name="Holder" anchors="center" size="1200,400" scale="2,2">
  <Node name="Pager" anchors="center" size="600,400">
    <Image sprite="Builtin/White"/>
    <Node name="A" anchors="center" size="600,400"/>
    <Node name="B" anchors="center" size="600,400"/>
    <Node name="C" anchors="center" size="600,400"/>
  </Node>
</Node>)";

class TrailItem : public PageItem {
 protected:
  void OnInit() override {}
};

// Records what the pager asked for: "u3" updated for page 3, "r-1" released for page -1.
class TrailAdapter : public PageAdapter {
 public:
  explicit TrailAdapter(int count) : m_count(count) {}
  std::unique_ptr<PageItem> CreateItem() override { return std::make_unique<TrailItem>(); }
  void OnItemUpdate(int index, PageItem&) override { trail.push_back("u" + std::to_string(index)); }
  void OnItemRelease(int index, PageItem&) override { trail.push_back("r" + std::to_string(index)); }
  int GetCount() override { return m_count; }
  std::vector<std::string> trail;

 private:
  int m_count;
};

class PageViewTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    doc = eng::Templates::Parse(kFixture, "pager fixture");
    root = eng::Templates::Instantiate(*doc, &viewRoot->transform());
    Step();
  }
  void Make(int count) {
    adapter = std::make_unique<TrailAdapter>(count);
    pager = std::make_unique<PageView>();
    pager->Init(root->transform().Find("Pager"));
    pager->SetAdapter(adapter.get());
    // Attached last, so whatever the set-up itself does is not recorded as a page change.
    pager->OnPageChange = [this](int page) { changes.push_back(page); };
  }
  // A drag of the given local distances per frame; the events carry screen pixels, which
  // the holder's scale makes at least twice as many.
  void Drag(std::vector<float> localSteps) {
    float scale = pager->transform()->lossyScale().x;
    EXPECT_GT(scale, 1.5f);
    eng::PointerEventData e;
    pager->OnBeginDrag(e);
    for (size_t i = 0; i < localSteps.size(); ++i) {
      // Turns a local distance into screen pixels: at a scale of 2, -100 becomes -200.
      e.delta = {localSteps[i] * scale, 0};
      if (i + 1 < localSteps.size()) pager->OnDrag(e);
    }
    // The last step is dragged here and its delta is still in the event at the release, where it
    // decides whether the drag ends in a flick.
    pager->OnDrag(e);
    pager->OnEndDrag(e);
  }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (auto& c : pager->containers()) xs.push_back(c->transform()->localPosition().x);
    return xs;
  }
  std::vector<int> Pages() const {
    std::vector<int> pages;
    for (auto& c : pager->containers()) pages.push_back(c->index);
    return pages;
  }
  // About 0.67 s, well over the 0.3 s that a slide across a whole page takes.
  void Settle() { Step(40); }

  std::shared_ptr<const eng::TemplateDocument> doc;
  eng::GameObject* root = nullptr;
  std::unique_ptr<TrailAdapter> adapter;
  std::unique_ptr<PageView> pager;
  std::vector<int> changes;
};

TEST_F(PageViewTest, SlotsStartHomeAndTheOnesOutsideThePagesAreReleased) {
  Make(3);
  EXPECT_EQ(pager->width(), kW);
  EXPECT_EQ(Xs(), (std::vector<float>{-kW, 0, kW}));
  // Page 0 sits in the middle slot, so the left one stands for page -1, which does not exist and
  // is released instead of filled.
  EXPECT_EQ(adapter->trail, (std::vector<std::string>{"r-1", "u0", "u1"}));
  pager->PagePre();
  Settle();
  EXPECT_EQ(pager->currentIndex(), 0) << "the first page slides back";
  EXPECT_TRUE(changes.empty());
  pager->SetPage(2);
  EXPECT_EQ(Pages(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(changes, (std::vector<int>{2}));
  // Cleared so that the empty trail below shows that sliding back refills nothing.
  adapter->trail.clear();
  pager->PageNext();
  Settle();
  EXPECT_EQ(pager->currentIndex(), 2) << "the last page slides back";
  EXPECT_TRUE(adapter->trail.empty());
}

TEST_F(PageViewTest, DragsAreMeasuredInThePagersOwnSpace) {
  struct Case {
    const char* name;
    std::vector<float> steps;  // local units per frame; the last is the release frame
    int page;
  };
  // Half a page is 300. The first drag covers 320.5 and ends almost still, so distance decides and
  // the page turns; the second stops at 200.5 and returns. The third covers just 50 but leaves at
  // 30 a frame, enough for a flick. In the fourth the release moves right after a drag to the
  // left, which cancels the turn. The last has no page to go to.
  const Case cases[] = {
      {"slow drag past half a page", {-100, -100, -100, -20, -0.5f}, 1},
      {"slow drag short of half a page", {-100, -100, -0.5f}, 0},
      {"flick left after a short drag", {-20, -30}, 1},
      {"flick against the drag", {-200, -10, 20}, 0},
      {"flick right on the first page", {40, 30}, 0},
  };
  for (const Case& c : cases) {
    Make(3);
    changes.clear();
    Drag(c.steps);
    Settle();
    EXPECT_EQ(pager->currentIndex(), c.page) << c.name;
    EXPECT_FALSE(pager->isMoving()) << c.name;
    EXPECT_EQ(Xs(), (std::vector<float>{-kW, 0, kW})) << c.name;
  }
}

TEST_F(PageViewTest, AFlickEndingADragOfAQuarterPageSlidesForTheRemainingThreeQuarters) {
  Make(4);
  Drag({-100, -50});  // 0.25 W in all, the last frame moving left
  ASSERT_TRUE(pager->isMoving());
  // A whole page takes 0.3 s, and 450 of the 600 units are left, so 0.75 of 0.3 s is 0.225 s.
  EXPECT_NEAR(pager->sequence()->Duration(), 0.225f, 1e-4);
  EXPECT_NEAR(Xs()[1], -150, 1e-3) << "the slots followed the drag in local units";
  Step(6);  // 0.1 s of linear slide
  // In 0.1 s the slide covers a third of a page, 200 units, on top of the 150 dragged: about -350.
  EXPECT_NEAR(Xs()[1], -150 - 0.1f / 0.3f * kW, 2);
  Settle();
  EXPECT_EQ(changes, (std::vector<int>{1}));
  EXPECT_EQ(Pages(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Xs(), (std::vector<float>{-kW, 0, kW}));
  EXPECT_EQ(adapter->trail.back(), "u2") << "the slot that fell off the left is refilled for page 2";
}

TEST_F(PageViewTest, SetPageDuringASlideStopsItAndPutsEverySlotHome) {
  Make(5);
  pager->SetPage(2);
  changes.clear();
  pager->PageNext();
  // Five frames are well inside the slide, so it is caught halfway.
  Step(5);
  ASSERT_TRUE(pager->isMoving());
  adapter->trail.clear();
  pager->SetPage(2);
  EXPECT_FALSE(pager->isMoving());
  EXPECT_EQ(Xs(), (std::vector<float>{-kW, 0, kW}));
  // The page is the same, yet the three slots are filled again, while no page change is reported.
  EXPECT_EQ(adapter->trail, (std::vector<std::string>{"u1", "u2", "u3"})) << "refilled";
  Settle();
  EXPECT_TRUE(changes.empty()) << "the page did not change";
  pager->PagePre();
  pager->PagePre();  // ignored while sliding
  Drag({300, 300});  // ignored while sliding
  Settle();
  // A single entry: had the second call or the drag counted, page 0 would have followed.
  EXPECT_EQ(changes, (std::vector<int>{1}));
}

TEST_F(PageViewTest, WithOnePageEveryDragSlidesBack) {
  Make(1);
  // Covers a drag of more than a page to either side and a short one of 10 units; with no
  // neighbour, neither distance nor speed may turn the page.
  for (float step : {-400.0f, 400.0f, -5.0f}) {
    Drag({step, step});
    Settle();
    EXPECT_EQ(pager->currentIndex(), 0);
  }
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Pages(), (std::vector<int>{-1, 0, 1}));
}

}  // namespace
