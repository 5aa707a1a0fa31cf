/*
 * Tests the older grid list, whose geometry is set on the component in the template. Make builds
 * the tree but does not step a frame, so a test can set the adapter, or even refresh, before the
 * list has started. One test flings the list and checks on every frame that the same cells are
 * reused and cover the view; the other follows the cell states through refresh, clean and repaint.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/templates/Templates.h"
#include "framework/support/FrameworkTest.h"
#include "framework/ui/UIGridListViewOld.h"

using namespace Game::Framework;

namespace {

struct OldCell : ListElementOld {
  int shown = -1;
  void onBind() override {}
};

struct OldAdapter : IUIListAdapterOld {
  int count = 0;
  int updates = 0;
  int GetElementCount() override { return count; }
  void OnElementRepaint(int, ListElementOld&) override {}
  void OnElementUpdate(int index, ListElementOld& e) override {
    // The cast holds because OnElementBind creates nothing but OldCell objects.
    static_cast<OldCell&>(e).shown = index;
    ++updates;
  }
  std::unique_ptr<ListElementOld> OnElementBind(eng::RectTransform* node) override {
    auto c = std::make_unique<OldCell>();
    c->Init(node);
    return c;
  }
};

// The geometry sits on the component in the template, as the older list expects.
std::string ListTemplate(int columns) {
  // The column count is spliced into the markup, and everything else is fixed: cells of 100 with a
  // spacing of 10 give a row pitch of 110.
  return R"(
<Node name="List" size="600,500">
  <ScrollRect content="Viewport/Content#RectTransform" viewport="Viewport#RectTransform" horizontal="false"/>
  <UIGridListViewOld scrollView=".#ScrollRect" itemNode="Viewport/Content/Item#RectTransform" top="20" bottom="20" spacingX="10" spacingY="10" horizontalCount=")" +
         std::to_string(columns) + R"("/>
  <Node name="Viewport" anchors="stretch">
    <Node name="Content" anchors="top-stretch" pivot="0.5,1" size="0,0">
      <Node name="Item" size="100,100"/>
    </Node>
  </Node>
</Node>)";
}

class GridListOld : public fwtest::FrameworkTest {
 protected:
  UIGridListViewOld* Make(int columns) {
    doc = eng::Templates::Parse(ListTemplate(columns), "old list fixture");
    root = eng::Templates::Instantiate(*doc);
    return root->GetComponent<UIGridListViewOld>();
  }
  // The item template is also a child of the content and is not a cell.
  int Cells() const { return root->transform().Find("Viewport/Content")->childCount() - 1; }

  std::shared_ptr<const eng::TemplateDocument> doc;
  eng::GameObject* root = nullptr;
  // The list is given a plain pointer, so the adapter belongs to the fixture and not to a single
  // test body.
  OldAdapter adapter;
};

TEST_F(GridListOld, AFlingRecyclesAFixedSetOfCellsThatAlwaysCoverTheView) {
  UIGridListViewOld* list = Make(2);
  adapter.count = 100;
  list->SetAdapter(&adapter);
  Step();
  // Six rows of two: at a pitch of 110 they span 660, enough for a view of 500 at different scroll
  // offsets.
  ASSERT_EQ(list->spawnCount(), 12);
  EXPECT_FLOAT_EQ(list->content()->rect().height, 20 + 20 + 50 * 100 + 49 * 10);
  list->ScrollView()->SetVelocity({0, 3000});
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    ASSERT_EQ(Cells(), 12);
    std::set<int> indices;
    for (auto& e : list->items()) {
      // A hidden cell may still carry an old index, which would look like a duplicate.
      if (!e->rectTransform()->gameObject().activeSelf()) continue;
      EXPECT_TRUE(indices.insert(e->index()).second);
      EXPECT_EQ(static_cast<OldCell&>(*e).shown, e->index());
      EXPECT_NEAR(e->rectTransform()->localPosition().y, list->GetItemPosition(e->index()).y, 0.01);
    }
    float scrolled = list->content()->localPosition().y - 250;
    // The content's y is 250, half the view, when the list is at its top, so scrolled is the
    // distance travelled. After 1000, (1000 - 20) / 110 gives row 8, and rows 9 to 11 are checked;
    // they lie wholly in view, while row 8 may be cut off.
    int firstRow = static_cast<int>((scrolled - 20) / 110);
    for (int row = std::max(0, firstRow + 1); row < firstRow + 4 && row < 50; ++row)
      for (int col = 0; col < 2; ++col)
        EXPECT_TRUE(indices.count(row * 2 + col)) << "frame " << frame << " row " << row;
  }
  EXPECT_GT(list->content()->localPosition().y, 1000);
  // After 240 frames the fling has died down, so further frames must not call the adapter for
  // updates.
  int before = adapter.updates;
  Step(5);
  EXPECT_EQ(adapter.updates, before) << "at rest: no refills";
}

TEST_F(GridListOld, ALightRepaintBeforeTheStartOnlyResizesAndCleanThenRepaintShowsAgain) {
  UIGridListViewOld* list = Make(0);
  EXPECT_EQ(list->horizontalCount, 1) << "no columns in the template become one";
  adapter.count = 5;
  list->SetAdapter(&adapter);
  list->refresh();
  EXPECT_FLOAT_EQ(list->content()->rect().height, 20 + 20 + 5 * 100 + 4 * 10);
  EXPECT_TRUE(list->items().empty()) << "no cell before the start";
  Step();
  // One column still gets its six rows of cells although there are only five elements; the spare
  // one stays hidden.
  ASSERT_EQ(list->items().size(), 6u);

  list->clean();
  for (auto& e : list->items()) EXPECT_FALSE(e->rectTransform()->gameObject().activeSelf());
  list->repaint();
  int active = 0;
  // Each active flag adds 1 or 0 to the sum.
  for (auto& e : list->items()) active += e->rectTransform()->gameObject().activeSelf();
  EXPECT_EQ(active, 5);
  adapter.count = 2;
  list->refresh();
  active = 0;
  for (auto& e : list->items()) active += e->rectTransform()->gameObject().activeSelf();
  // The count has dropped to 2, yet all five cells stay visible; repaint is the call that brought
  // them back above.
  EXPECT_EQ(active, 5) << "once started, refresh does nothing";
}

}  // namespace
