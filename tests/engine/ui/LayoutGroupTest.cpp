/*
 * Places children with row, column and grid groups and compares the rectangles with tables worked
 * out by hand, then checks that a size fitter follows its content. For each table case the test
 * creates the group, configures it, adds three children and hands it to Layout, which forces a
 * rebuild itself, so no frame has to run. The later tests call the rebuilder on their own, and
 * must do so after each change before reading a size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

#include <cmath>
#include "UiTestSupport.h"

namespace {

using eng::Rect;
using eng::RectTransform;
using eng::TextAnchor;

// Child rectangles relative to the group's top-left corner, y growing downwards, so the
// expected tables read like the screen.
struct Placed {
  float x, y, w, h;
};

// Rebuilds first, then reads, so the result reflects the group's present settings. Entries follow
// the order of the children, and each child must have a RectTransform because the cast result is
// used directly.
std::vector<Placed> Layout(RectTransform* group) {
  eng::LayoutRebuilder::Rebuild(group->gameObject());
  Rect g = group->WorldRect();
  std::vector<Placed> out;
  for (auto& ch : group->gameObject().children()) {
    Rect r = dynamic_cast<RectTransform*>(&ch->transform())->WorldRect();
    // World y grows upwards, so the distance from the top is the difference of the upper edges: a
    // child whose top is at 293 in a group ending at 300 gets y = 7.
    out.push_back({r.x - g.x, g.yMax() - r.yMax(), r.width, r.height});
  }
  return out;
}

struct GroupCase {
  const char* name;
  enum Kind { Horizontal, Vertical, Grid } kind;
  // Takes the base class so that all three kinds fit one table; Configure narrows it again.
  std::function<void(eng::LayoutGroup&)> configure;
  std::vector<Placed> expected;  // three children of 100 x 50 in a 400 x 300 group
};

class LayoutGroups : public uitest::UiFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(LayoutGroups, PlaceChildrenAsTheTableSays) {
  const GroupCase& c = GetParam();
  RectTransform* group = Node("Group", 200, 150, 400, 300);
  eng::LayoutGroup* lg = nullptr;
  if (c.kind == GroupCase::Horizontal) lg = group->gameObject().AddComponent<eng::HorizontalLayoutGroup>();
  else if (c.kind == GroupCase::Vertical) lg = group->gameObject().AddComponent<eng::VerticalLayoutGroup>();
  else lg = group->gameObject().AddComponent<eng::GridLayoutGroup>();
  c.configure(*lg);
  for (int i = 0; i < 3; ++i) Node("C" + std::to_string(i), 0, 0, 100, 50, group);
  auto placed = Layout(group);
  ASSERT_EQ(placed.size(), c.expected.size());
  for (size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE("child " + std::to_string(i));
    EXPECT_NEAR(placed[i].x, c.expected[i].x, 1e-3);
    EXPECT_NEAR(placed[i].y, c.expected[i].y, 1e-3);
    EXPECT_NEAR(placed[i].w, c.expected[i].w, 1e-3);
    EXPECT_NEAR(placed[i].h, c.expected[i].h, 1e-3);
  }
}

// Adapts a callback for a concrete group type to the base-class signature of the table. T has to
// be named at the call, since it cannot be deduced from a lambda. The reference cast throws
// std::bad_cast if a case pairs a kind with the wrong T. f is captured by value because the
// parameter is gone by the time a test runs the callback.
template <class T>
std::function<void(eng::LayoutGroup&)> Configure(std::function<void(T&)> f) {
  return [f](eng::LayoutGroup& g) { f(dynamic_cast<T&>(g)); };
}

INSTANTIATE_TEST_SUITE_P(Table, LayoutGroups,
                         ::testing::Values(GroupCase{"rowPackedLeft",
                                                     GroupCase::Horizontal,
                                                     Configure<eng::HorizontalLayoutGroup>([](auto& g) {
                                                       g.childForceExpandWidth = g.childForceExpandHeight = false;
                                                       g.spacing = 10;
                                                       // The first two values pad the sides, the last two
                                                       // the top and bottom. The first child starts at x =
                                                       // 5, y = 7 and each next one 100 + 10 further: 115,
                                                       // then 225.
                                                       g.padding = {5, 5, 7, 7};
                                                     }),
                                                     {{5, 7, 100, 50}, {115, 7, 100, 50}, {225, 7, 100, 50}}},
                                           GroupCase{"rowCentred",
                                                     GroupCase::Horizontal,
                                                     Configure<eng::HorizontalLayoutGroup>([](auto& g) {
                                                       g.childForceExpandWidth = g.childForceExpandHeight = false;
                                                       g.spacing = 20;
                                                       // The row is 3 * 100 + 2 * 20 = 340 wide, leaving
                                                       // (400 - 340) / 2 = 30 on the left; vertically (300
                                                       // - 50) / 2 = 125.
                                                       g.childAlignment = TextAnchor::MiddleCenter;
                                                     }),
                                                     {{30, 125, 100, 50}, {150, 125, 100, 50}, {270, 125, 100, 50}}},
                                           GroupCase{"rowExpandedCells",
                                                     GroupCase::Horizontal,
                                                     Configure<eng::HorizontalLayoutGroup>([](auto& g) {
                                                       // Width expansion is left at its default of on, and
                                                       // the expected x values depend on it: cells are 400
                                                       // / 3 = 133.333 wide and each child sits at the left
                                                       // of its cell.
                                                       g.childForceExpandHeight =
                                                           false;  // width cells expand, children keep their size
                                                     }),
                                                     {{0, 0, 100, 50}, {133.333f, 0, 100, 50}, {266.667f, 0, 100, 50}}},
                                           GroupCase{"columnControlledFill",
                                                     GroupCase::Vertical,
                                                     Configure<eng::VerticalLayoutGroup>([](auto& g) {
                                                       // With both sizes controlled the children lose their
                                                       // 100 x 50: the width is 400 - 20 = 380 and the
                                                       // height (300 - 20 - 2 * 15) / 3 = 83.333. The
                                                       // second child starts at 10 + 83.333 + 15 = 108.333.
                                                       g.childControlWidth = g.childControlHeight = true;
                                                       g.spacing = 15;
                                                       g.padding = {10, 10, 10, 10};
                                                     }),
                                                     {{10, 10, 380, 83.333f},
                                                      {10, 108.333f, 380, 83.333f},
                                                      {10, 206.667f, 380, 83.333f}}},
                                           GroupCase{"columnReversedBottom",
                                                     GroupCase::Vertical,
                                                     Configure<eng::VerticalLayoutGroup>([](auto& g) {
                                                       g.childForceExpandWidth = g.childForceExpandHeight = false;
                                                       // The block is 150 high and ends at the bottom, so
                                                       // it starts at y = 150. Reversal puts child 0 last,
                                                       // at 250, and x is 400 - 100 = 300.
                                                       g.reverseArrangement = true;
                                                       g.childAlignment = TextAnchor::LowerRight;
                                                     }),
                                                     {{300, 250, 100, 50}, {300, 200, 100, 50}, {300, 150, 100, 50}}},
                                           GroupCase{"gridTwoColumns",
                                                     GroupCase::Grid,
                                                     Configure<eng::GridLayoutGroup>([](auto& g) {
                                                       // The cell sets the size, whatever the children had.
                                                       // The second column starts at 90 + 10 = 100 and the
                                                       // second row at 60 + 5 = 65.
                                                       g.cellSize = {90, 60};
                                                       g.spacing = {10, 5};
                                                       g.constraint =
                                                           eng::GridLayoutGroup::Constraint::FixedColumnCount;
                                                       g.constraintCount = 2;
                                                     }),
                                                     {{0, 0, 90, 60}, {100, 0, 90, 60}, {0, 65, 90, 60}}},
                                           GroupCase{"gridUpperCentreFromRight",
                                                     GroupCase::Grid,
                                                     Configure<eng::GridLayoutGroup>([](auto& g) {
                                                       g.cellSize = {100, 100};
                                                       // Three cells take 300 of 400, so the row starts at
                                                       // x = 50; counting from the right corner, child 0
                                                       // gets the last cell, at 250.
                                                       g.childAlignment = TextAnchor::UpperCenter;
                                                       g.startCorner = eng::GridLayoutGroup::Corner::UpperRight;
                                                     }),
                                                     {{250, 0, 100, 100}, {150, 0, 100, 100}, {50, 0, 100, 100}}},
                                           GroupCase{"gridColumnsFirst",
                                                     GroupCase::Grid,
                                                     Configure<eng::GridLayoutGroup>([](auto& g) {
                                                       g.cellSize = {100, 100};
                                                       // Children run down a column first: two rows fill at
                                                       // x = 0, then child 2 opens the next column at x =
                                                       // 100.
                                                       g.startAxis = eng::GridLayoutGroup::Axis::Vertical;
                                                       g.constraint = eng::GridLayoutGroup::Constraint::FixedRowCount;
                                                       g.constraintCount = 2;
                                                     }),
                                                     {{0, 0, 100, 100}, {0, 100, 100, 100}, {100, 0, 100, 100}}}),
                         [](const auto& info) { return std::string(info.param.name); });

class LayoutTest : public uitest::UiFixture {};

TEST_F(LayoutTest, FitterGrowsAColumnToItsChildrenAndSkipsIgnoredOnes) {
  RectTransform* content = Node("Content", 200, 600, 300, 10);
  // Leaves the position alone, so the top edge drops from 605 to 600. SetPivot would hold the
  // rectangle still and the top would stay at 605.
  content->SetPivotRaw({0.5f, 1});
  auto* v = content->gameObject().AddComponent<eng::VerticalLayoutGroup>();
  v->childForceExpandHeight = false;
  v->spacing = 10;
  v->padding = {0, 0, 20, 20};
  content->gameObject().AddComponent<eng::ContentSizeFitter>()->verticalFit =
      eng::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 4; ++i) Node("Row" + std::to_string(i), 0, 0, 300, 100, content);
  RectTransform* badge = Node("Badge", 0, 0, 30, 30, content);
  badge->gameObject().AddComponent<eng::LayoutElement>()->ignoreLayout = true;
  auto hidden = Node("Hidden", 0, 0, 300, 100, content);
  hidden->gameObject().SetActive(false);
  eng::LayoutRebuilder::Rebuild(content->gameObject());
  // Padding, four rows and three gaps make 470. Counting the badge would add 30 + 10, and the
  // hidden row 100 + 10.
  EXPECT_FLOAT_EQ(content->size().y, 20 + 20 + 400 + 30);
  // The top stays where the pivot holds it.
  EXPECT_FLOAT_EQ(content->WorldRect().yMax(), 600);
  EXPECT_FLOAT_EQ(badge->size().x, 30);  // untouched by the group
}

TEST_F(LayoutTest, AFittedTextGrowsWithItsWrappedLines) {
  RectTransform* node = Node("Tip", 360, 640, 200, 10);
  auto* text = node->gameObject().AddComponent<eng::Text>();
  text->SetFontSize(24);
  text->SetText("one");
  auto* fitter = node->gameObject().AddComponent<eng::ContentSizeFitter>();
  fitter->verticalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  eng::LayoutRebuilder::Rebuild(node->gameObject());
  float oneLine = node->size().y;
  // Up to 1 px apart, since the fitted height is rounded up to a whole number.
  EXPECT_NEAR(oneLine, text->CurrentLayout().lineHeight, 1.0f);
  text->SetText("one two three four five six seven eight nine ten");
  eng::LayoutRebuilder::Rebuild(node->gameObject());
  EXPECT_EQ(node->size().y, std::ceil(text->CurrentLayout().lines.size() * text->CurrentLayout().lineHeight));
  EXPECT_GT(text->CurrentLayout().lines.size(), 2u);
  // The width must settle before the height is measured: only at the wider size does the text take
  // one line, which brings the height back to its first value.
  fitter->horizontalFit = eng::ContentSizeFitter::FitMode::PreferredSize;  // one long line now
  eng::LayoutRebuilder::Rebuild(node->gameObject());
  EXPECT_EQ(text->CurrentLayout().lines.size(), 1u);
  EXPECT_NEAR(node->size().y, oneLine, 1.0f);
}

}  // namespace
