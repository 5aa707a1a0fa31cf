/*
 * Tests the list view that reads its geometry from a grid on the content node. The fixture joins a
 * scroll tree, a counting adapter and the list, then steps a frame so that the cells exist. The
 * tests check sizes and positions for several grids, the reuse of cells during a fling, and what
 * happens when the data, the adapter or the show-all mode changes. The cells are made once and
 * then reused, so many checks compare the number of nodes with spawnCount.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/support/FrameworkTest.h"
#include "framework/ui/ListFixture.h"

using namespace Game::Framework;
using fwtest::Cell;

namespace {

class ListTest : public fwtest::FrameworkTest {
 protected:
  // The count and the adapter are set before the step, so the first frame already fills the list
  // with the right number of elements.
  void Make(const fwtest::ListGeometry& g, int count) {
    adapter.count = count;
    root = fwtest::MakeScrollList(g);
    list.Init(static_cast<eng::RectTransform*>(&root->transform()));
    list.SetListAdapter(&adapter);
    Step();
  }
  int ContentChildren() const { return list.content()->transform().childCount() - 1; }  // minus the template

  fwtest::CountingAdapter adapter;
  UIListView<Cell> list;
  eng::GameObject* root = nullptr;
};

struct GeometryCase {
  fwtest::ListGeometry g;
  int count;
  float contentHeight;
  int spawn;
  std::vector<float> firstRowX;
};

TEST_F(ListTest, GeometryFollowsTheGrid) {
  // The first case is 20 + 20 + 10 * 100 + 9 * 10 = 1130 high. All the cases spawn six rows,
  // whatever the count: 3 columns make 18 cells even for 3 elements. When centred, a single short
  // row counts just its filled columns, so two elements at a pitch of 110 sit at -55 and 55
  // instead of starting at -165. With no elements the height is 0, and the padding of 5 is not
  // added.
  const GeometryCase cases[] = {
      {{500, 100, 10, 1, 20, 20, false}, 10, 1130, 6, {0}},
      {{500, 100, 0, 2, 0, 0, false}, 10, 500, 12, {-50, 50}},
      {{500, 100, 10, 3, 0, 0, false}, 3, 100, 18, {-110, 0, 110}},
      {{500, 100, 10, 4, 0, 0, true}, 2, 100, 24, {-55, 55}},
      // An empty centred grid keeps its columns: finite positions, every cell hidden.
      {{500, 100, 10, 4, 5, 5, true}, 0, 0, 24, {-165, -55, 55, 165}},
  };
  for (const GeometryCase& c : cases) {
    UIListView<Cell> l;
    fwtest::CountingAdapter a;
    a.count = c.count;
    auto* r = fwtest::MakeScrollList(c.g);
    l.Init(static_cast<eng::RectTransform*>(&r->transform()));
    l.SetListAdapter(&a);
    Step();
    SCOPED_TRACE(c.count);
    EXPECT_FLOAT_EQ(l.content()->rect().height, c.contentHeight);
    EXPECT_EQ(l.spawnCount(), c.spawn);
    for (size_t i = 0; i < c.firstRowX.size(); ++i) {
      // Positions are computed from the index alone, so they can be asked for even where no
      // element exists, as in the empty case.
      eng::Vector3 p = l.GetItemPosition(static_cast<int>(i));
      EXPECT_FLOAT_EQ(p.x, c.firstRowX[i]);
      EXPECT_TRUE(std::isfinite(p.y));
    }
    int active = 0;
    for (auto& e : l.items()) active += e->sceneObject()->activeSelf();
    // Spare cells are hidden, so no more cells are active than there are elements.
    EXPECT_EQ(active, std::min(c.count, c.spawn));
    eng::DestroyImmediate(r);
  }
}

TEST_F(ListTest, AFlingRecyclesAFixedSetOfCellsThatAlwaysCoverTheViewport) {
  Make({500, 100, 10, 2, 20, 20, false}, 100);
  ASSERT_EQ(list.spawnCount(), 12);
  list.ScrollView()->SetVelocity({0, 3000});
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    ASSERT_EQ(ContentChildren(), 12);
    // Every cell shows its own index, at its own place, and no two share one.
    std::set<int> indices;
    for (auto& e : list.items()) {
      // Hidden cells are left out because their last index may repeat one in use.
      if (!e->sceneObject()->activeSelf()) continue;
      EXPECT_TRUE(indices.insert(e->index()).second);
      EXPECT_EQ(e->shown, e->index());
      eng::Vector3 want = list.GetItemPosition(e->index());
      EXPECT_NEAR(e->rectTransform()->localPosition().y, want.y, 0.01);
    }
    // Rows that reach into the viewport have their cells.
    float scrolled = list.content()->localPosition().y - 250;
    // Half the viewport height, 250, has been taken off the content's y, which leaves the distance
    // scrolled. Without the top padding of 20, a pitch of 110 gives the first row: 570 yields row
    // 5, and rows 6 to 8 must be present.
    int firstRow = static_cast<int>((scrolled - 20) / 110);
    for (int row = std::max(0, firstRow + 1); row < firstRow + 4 && row < 50; ++row)
      for (int col = 0; col < 2; ++col)
        EXPECT_TRUE(indices.count(row * 2 + col)) << "frame " << frame << " row " << row;
  }
  EXPECT_GT(list.content()->localPosition().y, 1000);  // it did travel
  int before = adapter.updates;
  Step(5);  // at rest: no refills
  EXPECT_EQ(adapter.updates, before);
}

TEST_F(ListTest, DataChangesResizeAndASecondAdapterReusesTheCells) {
  Make({500, 100, 10, 1, 0, 0, false}, 2);
  // In this mode the list's own rectangle follows the height of its content: four cells and three
  // gaps make 430, and a single cell makes 100.
  list.SetShowAll(true);
  adapter.count = 4;
  list.Refresh();
  EXPECT_FLOAT_EQ(list.content()->rect().height, 430);
  EXPECT_FLOAT_EQ(list.transform()->rect().height, 430);
  adapter.count = 1;
  list.Refresh();
  EXPECT_FLOAT_EQ(list.transform()->rect().height, 100);
  int active = 0;
  for (auto& e : list.items()) active += e->sceneObject()->activeSelf();
  EXPECT_EQ(active, 1);

  fwtest::CountingAdapter other;
  other.count = 3;
  list.SetListAdapter(&other);
  // A second adapter must not add a second set of nodes next to the first.
  EXPECT_EQ(ContentChildren(), list.spawnCount());
  EXPECT_EQ(list.items()[2]->shown, 2);
  list.Clean();
  // The children are counted after a frame, so the cells need not be gone the moment Clean
  // returns.
  Step();
  EXPECT_EQ(ContentChildren(), 0);
}

}  // namespace
