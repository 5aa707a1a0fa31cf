/*
 * Tests how the view manager loads, shows, stacks, hides and unloads views, together with the
 * registry of views and their templates. Showing a view that is not loaded starts a load that ends
 * some frames later, so those tests step until it has finished, while LoadView does its work at
 * once. The stacking cases replay short scripts of shows and hides and compare the shown list and
 * the sibling order, including the shared mask. The last tests put broken or absent templates in
 * front of the packaged ones and check what is logged and whether the game quits.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/AssetPaths.h"
#include "data/player/RewardInfo.h"
#include "engine/support/StepUntil.h"
#include "support/TempDir.h"
#include "engine/templates/TemplateLint.h"
#include "engine/templates/Templates.h"
#include "framework/ui/PlaceholderView.h"
#include "framework/ui/UiTestScene.h"
#include "framework/ui/ViewConfig.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"

using namespace Game::Framework;

namespace {

using Names = std::vector<std::string>;

// A step is "+Name" (show) or "-Name" (hide).
struct OrderCase {
  const char* label;
  Names steps;
  Names shown;   // the shown list, bottom first
  Names active;  // the active children of the view root in sibling order, mask included
};

// The reward overlay closes at once without rewards to show.
BundlePtr OneReward() {
  auto b = std::make_shared<Bundle>();
  b->objectValue = std::vector<Game::RewardInfo>{
      Game::RewardInfo{Game::Enum::RewardType::Goods, 100000, Game::Enum::GoodsType::Normal, 1}};
  return b;
}

// Each case gets a fresh fixture, so no view is left over from the script before it.
class StackOrder : public fwtest::UiTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(StackOrder, ShownListAndSiblingsFollowLayersAndTheLatestMaskedView) {
  for (const std::string& s : GetParam().steps) {
    std::string name = s.substr(1);
    if (s[0] == '+') {
      // The view is loaded first so that Show takes effect within the same step; otherwise the
      // order could depend on when the loads finish.
      ui->LoadView(name);
      ui->Show(name, name == "RewardView" ? OneReward() : nullptr);
    } else {
      ui->Hide(name);
    }
  }
  // The two lists differ by the mask, which is a sibling of the views under the root but is not
  // itself a shown view.
  EXPECT_EQ(ShownNames(), GetParam().shown);
  EXPECT_EQ(ActiveOrder(), GetParam().active);
  EXPECT_EQ(ui->mask()->gameObject().activeSelf(), !ui->maskViews().empty());
}

// The mask goes directly beneath the masked view shown last, not beneath the topmost one. With
// WinView and then LoseView, LoseView lies on the lower layer but came last, so the order is Mask,
// LoseView, WinView. Hiding it hands the mask to the remaining masked view, and hiding the last
// one switches it off. GameView is a single view: it hides the others on every layer, but
// EffectView survives because it is persistent.
const OrderCase kOrderCases[] = {
    {"higher_layer_on_top",
     {"+LevelView", "+InfoView", "+RewardView"},
     {"LevelView", "InfoView", "RewardView"},
     {"LevelView", "InfoView", "RewardView"}},
    {"lower_layer_goes_beneath",
     {"+LevelView", "+RewardView", "+InfoView"},
     {"LevelView", "InfoView", "RewardView"},
     {"LevelView", "InfoView", "RewardView"}},
    {"same_layer_newest_on_top",
     {"+RuleView", "+GuideSignView"},
     {"RuleView", "GuideSignView"},
     {"RuleView", "GuideSignView"}},
    {"masked_lower_layer_gets_the_mask",
     {"+WinView", "+LoseView"},
     {"LoseView", "WinView"},
     {"Mask", "LoseView", "WinView"}},
    {"hide_latest_masked_mask_falls_back", {"+LoseView", "+WinView", "-WinView"}, {"LoseView"}, {"Mask", "LoseView"}},
    {"hide_lower_latest_masked_mask_moves_up",
     {"+WinView", "+LoseView", "-LoseView"},
     {"WinView"},
     {"Mask", "WinView"}},
    {"last_masked_hidden_mask_goes", {"+SettingView", "-SettingView"}, {}, {}},
    // A view shown while a masked dialog is open stays beneath a higher layer.
    {"unmasked_under_masked_keeps_layers",
     {"+RewardView", "+SettingView", "+InfoView"},
     {"InfoView", "SettingView", "RewardView"},
     {"InfoView", "Mask", "SettingView", "RewardView"}},
    {"show_twice_is_one_entry", {"+RuleView", "+RuleView"}, {"RuleView"}, {"RuleView"}},
    {"single_hides_all_but_persistent",
     {"+HallMenuView", "+InfoView", "+EffectView", "+GameView"},
     {"GameView", "EffectView"},
     {"GameView", "EffectView"}},
    {"single_hides_higher_layers_too", {"+SettingView", "+RewardView", "+GameView"}, {"GameView"}, {"GameView"}},
};

// The labels become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StackOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ViewRegistry, RowsNamesAndTemplateAddresses) {
  auto rows = ViewConfig::Value();
  // These totals have to be changed together with the table whenever a row is added, removed or
  // given another flag.
  ASSERT_EQ(rows.size(), 54u);
  std::set<std::string> names;
  int single = 0, persistent = 0, mask = 0;
  for (const ViewInfo& r : rows) {
    // A repeated name would collapse in the set and make its size smaller than the number of rows.
    names.insert(r.name);
    EXPECT_EQ(r.template_, "Prefab/View/" + r.type) << r.name;
    // The flags are booleans, so each adds 1 or 0 to its total.
    single += r.single;
    persistent += r.persistent;
    mask += r.mask;
  }
  EXPECT_EQ(names.size(), 54u);
  EXPECT_EQ(single, 4);
  EXPECT_EQ(persistent, 4);
  EXPECT_EQ(mask, 25);
  EXPECT_EQ(ViewConfig::Find("TaskView"), nullptr);
  EXPECT_EQ(ViewConfig::Find("ShopExchangeDetailView"), nullptr);
  // The constant and its value differ: views are looked up by the name ExchangeView, while the
  // template address follows the row's type.
  EXPECT_STREQ(ViewConst::ShopExchangeDetailView, "ExchangeView");
  EXPECT_EQ(ViewConfig::Find(ViewConst::ShopExchangeDetailView)->template_, "Prefab/View/ShopExchangeDetailView");
}

// Every row's template loads and satisfies its class's bindings (the stand-in's until the
// screen's class registers its own).
TEST(ViewRegistry, EveryTemplateMatchesItsClassBindings) {
  for (const ViewInfo& r : ViewConfig::Value()) {
    // The assertion stops the test at the first absent template, since the lines below need a
    // loaded document.
    ASSERT_TRUE(eng::Templates::Exists(r.template_)) << r.template_;
    auto doc = eng::Templates::Load(r.template_);
    const eng::ViewBindingsEntry* own = eng::ViewBindings::Find(r.type);
    auto problems =
        own ? eng::TemplateLint::Check(*own) : eng::TemplateLint::Check(*doc, PlaceholderView::kBindings, r.type);
    EXPECT_TRUE(problems.empty()) << r.template_ << ": " << (problems.empty() ? "" : problems.front());
  }
}

class ViewManager : public fwtest::UiTest {};

TEST_F(ViewManager, AsyncShowSharesOneLoadAndAHideBeforeArrivalWins) {
  // The second call comes while the first load is still running and has to join it; the node count
  // at the end would be 2 if it had started another.
  ui->Show("RuleView");
  ui->Show("RuleView");
  EXPECT_TRUE(ui->IsLoading("RuleView"));
  ui->Show("GuideView");
  // Hiding cancels the pending show but not the load, so the view ends up loaded and inactive.
  ui->Hide("GuideView");
  ASSERT_TRUE(test::StepUntil(app(), [&] { return !ui->IsLoading("RuleView") && !ui->IsLoading("GuideView"); }));
  EXPECT_EQ(ShownNames(), Names{"RuleView"});
  ASSERT_NE(ui->FindView("GuideView"), nullptr);
  EXPECT_FALSE(ui->IsViewActive("GuideView"));
  int rules = 0;
  for (int i = 0; i < viewRoot->transform().childCount(); ++i)
    rules += viewRoot->transform().GetChild(i)->gameObject().name() == "RuleView";
  EXPECT_EQ(rules, 1);
}

TEST_F(ViewManager, UnregisteredNamesLogAndNeverCallBack) {
  bool called = false;
  ui->Show("TaskView");
  // The callback is not run with null for an unknown name; a caller that waits for it would wait
  // for good.
  ui->LoadViewAsync("TaskView", [&](UIView*) { called = true; });
  EXPECT_EQ(ui->LoadViewAsync("TaskView"), nullptr);
  Step(3);
  EXPECT_FALSE(called);
  // One line for each of the three calls: Show, the load with a callback and the load without one.
  EXPECT_EQ(log.Count("view not in config name : TaskView"), 3);
  ui->UnloadView("TaskView");
  EXPECT_TRUE(log.Contains("view named: TaskView is not loaded!"));
}

TEST_F(ViewManager, RequestsResolveInOrderAndNullWhenNothingToLoad) {
  auto one = ui->LoadViewAsync("RuleView");
  // The unknown name in the middle is dropped, so the result has two entries, still in the order
  // of the request.
  auto many = ui->LoadViewsAsync({"NoticeView", "TaskView", "MailView"});
  ASSERT_TRUE(one && many);
  ASSERT_TRUE(test::StepUntil(app(), [&] { return one->IsDone() && many->IsDone(); }));
  EXPECT_EQ(one->result()->name, "RuleView");
  ASSERT_EQ(many->result().size(), 2u);
  EXPECT_EQ(many->result()[0]->name, "NoticeView");
  EXPECT_EQ(many->result()[1]->name, "MailView");
  // A null request means that there is nothing left to load, so callers have to check for it
  // before waiting.
  EXPECT_EQ(ui->LoadViewAsync("RuleView"), nullptr);
  EXPECT_EQ(ui->LoadViewsAsync({"NoticeView", "MailView"}), nullptr);
  EXPECT_EQ(ui->GetView<UIView>("MailView"), ui->FindView("MailView"));
}

// Its OnInit asks for a node that the template lacks, which makes the view fail after its node has
// been created.
class ThrowingView : public UIView {
 protected:
  void OnInit() override { (void)Bind<eng::Image>("NoSuchNode"); }
};

TEST_F(ViewManager, FailedInitLeavesNoNodeAndNoEntry) {
  // The factory is static and shared with other tests, so this entry is taken back below, before
  // the checks.
  ViewFactory::Register("GMView", [] { return std::unique_ptr<UIView>(std::make_unique<ThrowingView>()); });
  int before = viewRoot->transform().childCount();
  ui->LoadView("GMView");
  ui->Show("GMView");
  ViewFactory::Register("GMView", nullptr);
  EXPECT_EQ(ui->FindView("GMView"), nullptr);
  // The half-built node must be removed again, leaving as many children as before the attempt.
  EXPECT_EQ(viewRoot->transform().childCount(), before);
  EXPECT_TRUE(ui->shownViews().empty());
  EXPECT_TRUE(log.Contains("no node at NoSuchNode"));
}

TEST_F(ViewManager, UnloadHidesAndForgetsSoTheNextShowLoadsAnew) {
  ui->LoadView("RuleView");
  ui->LoadView("WinView");
  ui->Show("RuleView");
  ui->Show("WinView");
  UIView* first = ui->FindView("RuleView");
  // The view is unloaded while it is shown, so it has to leave the shown list as well; WinView is
  // not affected.
  ui->UnloadView("RuleView");
  EXPECT_EQ(ui->FindView("RuleView"), nullptr);
  EXPECT_EQ(ShownNames(), Names{"WinView"});
  ui->UnloadAllViews();
  EXPECT_TRUE(ui->shownViews().empty());
  EXPECT_FALSE(ui->mask()->gameObject().activeSelf());
  // The children are counted a frame later, because the nodes need not be gone as soon as the
  // unload returns.
  Step();
  EXPECT_EQ(viewRoot->transform().childCount(), 1);  // the mask only
  ui->LoadView("RuleView");
  EXPECT_NE(ui->FindView("RuleView"), nullptr);
  (void)first;
}

// A content root in front of the packaged one, for templates of a test's own.
class TemplateTroubleTest : public fwtest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The search roots are static, so they are saved before the temporary folder is put in front
    // and given back in TearDown.
    m_saved = eng::AssetPaths::roots();
    eng::AssetPaths::AddRootFront(m_root.str());
  }
  void TearDown() override {
    eng::AssetPaths::roots() = m_saved;
    // Templates read from the temporary folder could stay in the caches, so both are emptied after
    // the roots are restored and before the base class shuts down.
    eng::AssetCatalogue::UnloadAll();
    eng::Templates::ClearCache();
    UiTest::TearDown();
  }
  // The path mirrors the template address, so the file is found ahead of the packaged one of the
  // same name. The stream is a temporary that closes at the end of its statement, which means the
  // text is complete before any load. Binary mode keeps the line ends as written.
  void Write(const std::string& view, const std::string& text) {
    auto path = m_root.path() / ("Prefab/View/" + view + ".ui.xml");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string File(const std::string& view) { return (m_root.path() / ("Prefab/View/" + view + ".ui.xml")).string(); }
  test::TempDir m_root;
  std::vector<std::string> m_saved;
};

TEST_F(TemplateTroubleTest, AMissingAndAnUnreadableTemplateSayDifferentThings) {
  // The inner node is closed but the outer one never is, so the text cannot be parsed at all.
  Write("RuleView", "<Node name=\"RuleView\">\n  <Node name=\"a\">\n</Node>\n");
  Write("WinView", "<Node name=\"WinView\">\n\n  <NoSuchComponent/>\n</Node>\n");
  // One template goes through the immediate load and the other through the deferred one, as both
  // have to report the fault in the same manner.
  ui->LoadView("RuleView");
  ui->Show("WinView");
  ASSERT_TRUE(test::StepUntil(app(), [&] { return !ui->IsLoading("WinView"); }));
  EXPECT_EQ(ui->FindView("RuleView"), nullptr);
  EXPECT_EQ(ui->FindView("WinView"), nullptr);
  EXPECT_TRUE(log.Contains(File("RuleView") + ":")) << "the file and the line";
  EXPECT_TRUE(log.Contains(File("WinView") + ":3: unknown element <NoSuchComponent>"));
  EXPECT_FALSE(log.Contains("prefab entity path: Prefab/View/RuleView is not exist!"));
  EXPECT_FALSE(log.Contains("prefab entity path: Prefab/View/WinView is not exist!"));

  // Only a template that is not there at all is "not exist".
  eng::AssetPaths::roots() = {m_root.str()};
  // The temporary folder is now the only root and holds neither of these views, so both kinds of
  // load meet an absent file.
  ui->LoadView("NoticeView");
  ui->Show("MailView");
  ASSERT_TRUE(test::StepUntil(app(), [&] { return !ui->IsLoading("MailView"); }));
  EXPECT_TRUE(log.Contains("prefab entity path: Prefab/View/NoticeView is not exist!"));
  EXPECT_TRUE(log.Contains("prefab entity path: Prefab/View/MailView is not exist!"));
  EXPECT_FALSE(app().quitRequested()) << "other views do not stop the game";
}

// PrintTo lets a failing case be printed by its view name.
struct StartUpViewCase {
  const char* view;
  const char* text;  // null: no template at all
  const char* says;
  friend void PrintTo(const StartUpViewCase& c, std::ostream* os) { *os << c.view; }
};

class StartUpViewTest : public TemplateTroubleTest, public ::testing::WithParamInterface<StartUpViewCase> {};

TEST_P(StartUpViewTest, AStartUpViewThatCannotBeBuiltStopsStartUp) {
  const auto& c = GetParam();
  // With a text, the file shadows the packaged template. Without one, the packaged root is taken
  // away instead, so that the template cannot be found anywhere.
  if (c.text) Write(c.view, c.text);
  else eng::AssetPaths::roots() = {m_root.str()};
  ui->LoadViewAsync(c.view);
  // The load fails some frames later, so the test waits for the quit request itself and then
  // checks the exit code.
  ASSERT_TRUE(test::StepUntil(app(), [&] { return app().quitRequested(); }));
  EXPECT_EQ(app().exitCode(), 1);
  EXPECT_TRUE(log.Contains(c.says));
  EXPECT_EQ(ui->FindView(c.view), nullptr);
}

// Four ways to fail: markup that never closes, an unknown element, a root that is not a UI node,
// and no file. All of them must end the program, unlike the ordinary views tested above.
INSTANTIATE_TEST_SUITE_P(
    Views, StartUpViewTest,
    ::testing::Values(
        StartUpViewCase{"LoginView", "<Node name=\"LoginView\">\n<Node>\n", ".ui.xml:"},
        StartUpViewCase{"ToastView", "<Node name=\"ToastView\">\n\n<Nope/>\n</Node>\n", ":3: unknown element <Nope>"},
        StartUpViewCase{"LoadingView", "<Object name=\"LoadingView\"/>\n", "the template's root is not a UI node"},
        StartUpViewCase{"LoadingCloudView", nullptr, "prefab entity path: Prefab/View/LoadingCloudView is not exist!"}),
    [](const auto& info) { return std::string(info.param.view); });

}  // namespace
