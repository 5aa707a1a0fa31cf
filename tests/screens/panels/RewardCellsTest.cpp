/*
 * Checks cells and dialogs that are reused while work on them is still open. A reward list is
 * flung while its icon loads are held back, then the loads are answered in reverse and the visible
 * cells are compared with the caller's reward vector. A second test clicks through a confirm
 * dialog built from a small inline template and counts the callback's runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "framework/ui/ListFixture.h"
#include "framework/ui/UIListView.h"
#include "screens/panels/ItemConfirmView.h"
#include "screens/panels/ItemIcon.h"
#include "screens/panels/ItemListAdapter.h"
#include "screens/support/HeldLoads.h"
#include "screens/support/ScreensTest.h"

using namespace Game;

namespace {

class RewardCellsTest : public screentest::ScreensTest {};

// Icons answered late and out of order while a fling recycles the cells: every cell ends
// with the icon of the reward it shows now.
TEST_F(RewardCellsTest, ListCellsKeepOnlyTheIconOfTheirCurrentReward) {
  // Has to exist before the list asks for icons, so that the requests collect in pending and the
  // test chooses when they are answered.
  screentest::HeldLoads loads;
  const int ids[] = {100000, 100002, 100001, 150004, 200004, 400001, 500003};
  std::vector<RewardInfo> rewards;
  // Neighbouring rewards differ in id and the counts are unique, so a cell left with old content
  // shows up: index 9 has id 100001 (9 % 7 = 2) and count 10.
  for (int i = 0; i < 60; ++i)
    rewards.push_back(RewardInfo{Enum::RewardType::Goods, ids[i % 7], Enum::GoodsType::Normal, i + 1});

  ItemListAdapter adapter;
  EXPECT_EQ(adapter.GetElementCount(), 0) << "no list set";
  eng::GameObject* list = fwtest::MakeScrollList({500, 100, 10, 2, 0, 0, false});
  list->transform().SetParent(&viewRoot->transform(), false);
  // The text and icon nodes go onto the template item before Init, so the cells the list makes
  // have them to bind to.
  eng::Transform* item = list->transform().Find("Viewport/Content/Item");
  eng::GameObject::CreateWith<eng::RectTransform>("TextReward", item)->AddComponent<eng::Text>();
  eng::GameObject::CreateWith<eng::RectTransform>("IconReward", item)->AddComponent<eng::Image>();
  adapter.SetData(&rewards);
  Framework::UIListView<Item> view;
  view.Init(static_cast<eng::RectTransform*>(&list->transform()));
  view.SetListAdapter(&adapter);
  Step();
  ASSERT_EQ(view.items().size(), 12u);
  EXPECT_EQ(view.items()[3]->textCount()->text(), "4") << "a plain count, no prefix";

  view.ScrollView()->SetVelocity({0, 2500});
  Step(40);
  while (!loads.pending.empty()) {  // newest first: the oldest answers land last
    // The entry is moved out and popped before its callback runs, so a load started from inside
    // the callback cannot disturb the one being answered. The sprite is named after its address,
    // which lets the check below tell the icons apart.
    auto last = std::move(loads.pending.back());
    loads.pending.pop_back();
    auto sprite = std::make_shared<eng::Sprite>();
    sprite->name = last.address;
    last.done(sprite);
  }
  int checked = 0;
  for (auto& cell : view.items()) {
    if (!cell->sceneObject()->activeSelf()) continue;
    const RewardInfo& shown = rewards[static_cast<size_t>(cell->index())];
    EXPECT_EQ(cell->textCount()->text(), std::to_string(shown.count));
    EXPECT_EQ(screentest::SpriteName(cell->imageIcon()), ItemIcon::Address(shown.id)) << "cell " << cell->index();
    ++checked;
  }
  // Without a minimum, the loop above could pass by having skipped the cells as inactive.
  EXPECT_GT(checked, 6);
  // Before the fling the twelve cells show indexes 0 to 11, which sums to 11 for the first and
  // last.
  EXPECT_GT(view.items().front()->index() + view.items().back()->index(), 20) << "the cells were recycled";

  // SetData was given a pointer to this vector, so shrinking it needs no second call. The list is
  // scrolled past the three rewards left, so no cell has anything to show.
  rewards.resize(3);
  view.Refresh();
  int active = 0;
  for (auto& cell : view.items()) active += cell->sceneObject()->activeSelf();
  EXPECT_EQ(active, 0) << "the adapter reads the caller's list live";
}

TEST_F(RewardCellsTest, TheConfirmDialogConfirmsOnceAndStaysThenCancelCloses) {
  auto doc = eng::Templates::Parse(R"(
<Node name="Confirm" anchors="stretch">
  <Node name="Text"><Text text=""/></Node>
  <Node name="Confirm"><Image sprite="Builtin/White"/><Button/></Node>
  <Node name="Cancel"><Image sprite="Builtin/White"/><Button/></Node>
</Node>)",
                                   "confirm fixture");
  eng::GameObject* node = eng::Templates::Instantiate(*doc, &viewRoot->transform());
  ItemConfirmView dialog;
  dialog.Init(static_cast<eng::RectTransform*>(&node->transform()));
  int confirmed = 0;
  dialog.Show("Spend 50 diamonds?", eng::Action<>([&] { ++confirmed; }));
  EXPECT_EQ(dialog.textContent()->text(), "Spend 50 diamonds?");
  auto* confirm = node->transform().Find("Confirm")->gameObject().GetComponent<eng::Button>();
  confirm->onClick.Invoke();
  // No frame passes between the clicks and the dialog stays open, so the dialog itself has to keep
  // the callback from running twice.
  confirm->onClick.Invoke();
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(node->activeSelf()) << "confirm leaves the dialog open";
  node->transform().Find("Cancel")->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_FALSE(node->activeSelf());
}

}  // namespace
