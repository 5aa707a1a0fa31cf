/*
 * Opens the notice and the rules screens and presses their buttons as a player would. The tests
 * check that the notice takes its text afresh at each showing and leads to the rules, and that
 * rule sections open and close independently and start from the same state each time. Press finds
 * a button by its path in the view and waits out a load of RuleView that the press may have
 * started.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/hall/NoticeView.h"
#include "screens/hall/RuleView.h"
#include "screens/support/ScreensTest.h"

using namespace Game;
using Game::UI::Rule::RuleItem;
using Game::UI::Rule::RuleView;

namespace {

class NoticeAndRuleViewTest : public screentest::ScreensTest {
 protected:
  void Press(Framework::UIView* view, const char* path) {
    view->transform()->Find(path)->gameObject().GetComponent<eng::Button>()->onClick.Invoke();
    // A press that loads nothing leaves the loop at once and costs the single step below. A load
    // gets up to 3000 frames, each with a sleep of at least 1 ms for the reading thread.
    for (int i = 0; i < 3000 && ui->IsLoading("RuleView"); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Step();
  }
  static std::vector<bool> Open(const RuleView* rules) {
    // One flag per section from top to bottom, so a comparison covers the sections that should not
    // have changed as well.
    std::vector<bool> open;
    for (int k = 0; k < RuleView::kSections; ++k) open.push_back(rules->IsOpen(k));
    return open;
  }
};

TEST_F(NoticeAndRuleViewTest, TheNoticeReadsItsTextOnEveryShowingAndLeadsToTheRules) {
  auto* notice = Load<NoticeView>("NoticeView");
  ASSERT_NE(notice, nullptr);
  ui->Show("NoticeView");
  // A match at position 0 means that the text begins with these words; the rest of the notice may
  // vary.
  EXPECT_EQ(notice->text()->text().rfind("Welcome to Bubbles!", 0), 0u);
  UseLanguage("zh");
  EXPECT_EQ(notice->text()->text().rfind("Welcome", 0), 0u) << "not rewritten while open";
  Press(notice, "ContentBg/BtnClose");
  EXPECT_FALSE(ui->IsViewActive("NoticeView"));
  ui->Show("NoticeView");
  EXPECT_EQ(notice->text()->text().rfind("欢迎来到泡泡世界", 0), 0u) << "the next showing reads the new language";
  Press(notice, "Content/BtnRule");
  EXPECT_TRUE(ui->IsViewActive("RuleView"));
}

TEST_F(NoticeAndRuleViewTest, RulesOpenOnTheFirstSectionAndHeadingsToggleTheirOwn) {
  auto* rules = Load<RuleView>("RuleView");
  ASSERT_NE(rules, nullptr);
  ui->Show("RuleView");
  EXPECT_EQ(Open(rules), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(rules->item(0)->textClass()->color(), RuleItem::kSelectedText);
  EXPECT_EQ(rules->item(1)->textClass()->color(), RuleItem::kText);
  // The section number is appended to this path to reach each heading.
  const char* list = "Content/ScrollView/Viewport/Content/Item";
  Press(rules, (std::string(list) + "1").c_str());
  Press(rules, (std::string(list) + "2").c_str());
  EXPECT_EQ(Open(rules), (std::vector<bool>{true, true, true})) << "all three may be open";
  Press(rules, (std::string(list) + "0").c_str());
  EXPECT_EQ(Open(rules), (std::vector<bool>{false, true, true})) << "an open heading closes";
  // Bg1 is the background of an open section and Bg0 that of a closed one; the two must swap.
  EXPECT_FALSE(rules->transform()->Find("Content/ScrollView/Viewport/Content/Item0/Bg1")->gameObject().activeSelf());
  EXPECT_TRUE(rules->transform()->Find("Content/ScrollView/Viewport/Content/Item0/Bg0")->gameObject().activeSelf());
  Press(rules, "Content/BtnClose");
  ui->Show("RuleView");
  EXPECT_EQ(Open(rules), (std::vector<bool>{true, false, false})) << "whatever was open last time";
}

}  // namespace
