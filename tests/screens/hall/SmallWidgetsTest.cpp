/*
 * Parses one XML widget tree for each test, hangs it under the screen test's view root and binds
 * the hall's small widgets to its branches by path. The tests drive a widget through its public
 * calls and read the outcome back from the scene nodes, so they check what is shown as well as
 * what the widget reports. The node names in the fixture text and the paths given to Node must
 * therefore agree. The animated cases step frames between a call and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/RedDotType.h"
#include "data/system/RedDotSystem.h"
#include "engine/templates/Templates.h"
#include "screens/hall/DotProgressBar.h"
#include "screens/hall/LevelEffectHandler.h"
#include "screens/hall/MenuItem.h"
#include "screens/hall/StarBtn.h"
#include "screens/hall/SuperDotProgressBar.h"
#include "screens/panels/AnimationEffect.h"
#include "screens/support/ScreensTest.h"

using namespace Game;

namespace {

// The names run from D0 to D(n-1), so Dots(5, ...) ends at D4, the node that the super bar test
// looks up by path.
std::string Dots(int n, const char* dot) {
  std::string out;
  for (int i = 0; i < n; ++i) out += std::string("<Node name=\"D") + std::to_string(i) + "\">" + dot + "</Node>";
  return out;
}

// Five plain dots, five three-state dots, a tab button, a star button, a level-effect
// handler and two animated effects, one without an event adapter.
std::string Fixture() {
  // Bar and Super hold nothing but dots, because Shown, Lit and States treat each child of a row
  // as a dot and use its component without a null check.
  return std::string(R"(<Node name="Widgets">)") + R"(<Node name="Bar">)" +
         Dots(5, R"(<Tab goOn="On" goOff="Off"/><Node name="On"/><Node name="Off"/>)") + "</Node>" +
         R"(<Node name="Super">)" +
         Dots(
             5,
             R"(<SwitchLayout currentChildren="Off;On;Next"/><Node name="Off"/><Node name="On"/><Node name="Next"/>)") +
         "</Node>" + R"(
  <Node name="Menu"><Image sprite="Builtin/White"/><Button/><Animator controller="Anim/View/MenuBtn"/>
    <Node name="Root"><Node name="Tips"/></Node>
  </Node>
  <Node name="Star"><Image sprite="Builtin/White"/><Button/><Animator controller="Anim/View/MenuBtn"/>
    <Node name="Text"><Text text="12/30"/></Node><Node name="Tips"/>
  </Node>
  <Node name="Levels">
    <Node name="EffectLevel" size="100,100">
      <Image sprite="Builtin/Circle"/>
      <CanvasGroup/>
      <Animator controller="Anim/Effect/LevelUp"/>
      <AnimationEventAdapter/>
      <UIGraphicSwitchColor colors="#FFFFFF;#7FD957;#4FA3FF;#B36BFF;#FFB23F;#FF5A5A"/>
    </Node>
  </Node>
  <Node name="Effect"><Animator controller="Anim/Effect/LevelUp"/><AnimationEventAdapter/></Node>
  <Node name="Plain"><Animator controller="Anim/Effect/LevelUp"/></Node>
</Node>)";
}

class WidgetsTest : public screentest::ScreensTest {
 protected:
  // The base set-up comes first, since the new tree is parented to its viewRoot. The document is
  // checked before it is dereferenced.
  void SetUp() override {
    ScreensTest::SetUp();
    doc = eng::Templates::Parse(Fixture(), "widgets fixture");
    ASSERT_NE(doc, nullptr);
    root = eng::Templates::Instantiate(*doc, &viewRoot->transform());
    Step();
  }
  // Paths begin below the fixture's top node, so "Menu/Root/Tips" is right and a leading
  // "Widgets/" would not be.
  eng::Transform* Node(const char* path) { return root->transform().Find(path); }
  std::vector<int> Shown(eng::Transform* row) {
    std::vector<int> out;
    for (int i = 0; i < row->childCount(); ++i) out.push_back(row->GetChild(i)->gameObject().activeSelf());
    return out;
  }
  // Fits the Bar row alone: the dots under Super carry a SwitchLayout in place of a Tab.
  std::vector<int> Lit(eng::Transform* row) {
    std::vector<int> out;
    for (int i = 0; i < row->childCount(); ++i)
      out.push_back(row->GetChild(i)->gameObject().GetComponent<Framework::Tab>()->isOn());
    return out;
  }
  // Each number is a position in the dot's "Off;On;Next" list, so 0 is off, 1 is on and 2 is the
  // next mark.
  std::vector<int> States(eng::Transform* row) {
    std::vector<int> out;
    for (int i = 0; i < row->childCount(); ++i)
      out.push_back(row->GetChild(i)->gameObject().GetComponent<Framework::SwitchLayout>()->activeIndex());
    return out;
  }

  std::shared_ptr<const eng::TemplateDocument> doc;
  eng::GameObject* root = nullptr;
};

TEST_F(WidgetsTest, ADotBarShowsItsMaximumAndLightsItsValue) {
  DotProgressBar bar;
  bar.Init(Node("Bar"));
  EXPECT_EQ(bar.max(), 5);
  EXPECT_EQ(bar.value(), 0);
  bar.SetMax(3);
  EXPECT_EQ(Shown(Node("Bar")), (std::vector<int>{1, 1, 1, 0, 0}));
  bar.SetValue(2);
  EXPECT_EQ(Lit(Node("Bar")), (std::vector<int>{1, 1, 0, 0, 0}));
  bar.SetValue(0);
  EXPECT_EQ(Lit(Node("Bar")), (std::vector<int>{0, 0, 0, 0, 0}));

  // Six exceeds the five dots of the row. The call logs, three dots stay shown, and max() reads 5.
  // SetValue(7) then logs a second time and lights all five dots, the two hidden ones included.
  bar.SetMax(6);
  EXPECT_EQ(log.Count("value out of range"), 1);
  EXPECT_EQ(Shown(Node("Bar")), (std::vector<int>{1, 1, 1, 0, 0})) << "nothing changes";
  EXPECT_EQ(bar.max(), 5);
  bar.SetValue(7);
  EXPECT_EQ(log.Count("value out of range"), 2);
  EXPECT_EQ(Lit(Node("Bar")), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(WidgetsTest, ASuperDotBarMarksTheNextDotOnlyWhileOneIsLeft) {
  SuperDotProgressBar bar;
  bar.Init(Node("Super"));
  struct StateCase {
    int value;
    bool next;
    std::vector<int> states;
  };
  // The mark falls on the dot whose index equals the value: value 2 marks D2, value 0 marks D0.
  // Value 5 would need a sixth dot, so the row is just full. One bar runs through all the cases,
  // so each case also shows that the previous marks were cleared.
  const StateCase cases[] = {
      {2, false, {1, 1, 0, 0, 0}},
      {2, true, {1, 1, 2, 0, 0}},
      {0, true, {2, 0, 0, 0, 0}},
      {5, true, {1, 1, 1, 1, 1}},
  };
  for (const StateCase& c : cases) {
    bar.EnableNextSign(c.next);
    bar.SetValue(c.value);
    EXPECT_EQ(States(Node("Super")), c.states) << c.value << (c.next ? " with the mark" : "");
  }
  bar.SetMax(3);
  EXPECT_EQ(Shown(Node("Super")), (std::vector<int>{1, 1, 1, 0, 0}));
  // D4 was hidden by SetMax(3), yet its position can still be asked for.
  EXPECT_FLOAT_EQ(bar.GetDotPosition(4).x, Node("Super/D4")->position().x);
}

TEST_F(WidgetsTest, ATabButtonPlaysItsFourStatesAndARedDotFollowsItsNode) {
  MenuItem tab;
  tab.Init(Node("Menu"));
  ASSERT_NE(tab.btn(), nullptr);
  ASSERT_EQ(tab.tips(), Node("Menu/Root/Tips"));
  // Hide stands last because the check after the loop lets that animation run out and looks at the
  // scale it ends with.
  const std::pair<void (MenuItem::*)(), const char*> plays[] = {
      {&MenuItem::SetShowState, "MenuBtnStateShow"},
      {&MenuItem::SetHideState, "MenuBtnStateHide"},
      {&MenuItem::Show, "MenuBtnShow"},
      {&MenuItem::Hide, "MenuBtnHide"},
  };
  // No frame is stepped inside the loop, so each call must have switched the animator's state by
  // the time it returns.
  for (auto& [play, state] : plays) {
    (tab.*play)();
    EXPECT_EQ(tab.animator()->currentState(), state);
  }
  Step(30);
  EXPECT_NEAR(Node("Menu/Root")->localScale().x, 1, 1e-3) << "the hide settles at rest";

  StarBtn star;
  star.Init(Node("Star"));
  EXPECT_EQ(star.text()->text(), "12/30");
  ASSERT_NE(star.anim(), nullptr);
  RedDotSystem* dots = RedDotSystem::instance();
  // The flag is turned off before the listener is added, so a hidden dot can be put down to the
  // registration itself and not to a later change.
  dots->TriggerChange(cfg::RedDotType::Mail, false);
  dots->AddListener(cfg::RedDotType::Mail, star.tips());
  EXPECT_FALSE(star.tips()->gameObject().activeSelf()) << "registered while off: hidden at once";
  dots->TriggerChange(cfg::RedDotType::Mail, true);
  EXPECT_TRUE(star.tips()->gameObject().activeSelf());
  // The dot system is a singleton while the node belongs to this test's tree, so the node is taken
  // off its list before the test ends.
  dots->RemoveListener(cfg::RedDotType::Mail, star.tips());
}

TEST_F(WidgetsTest, OverlappingLevelUpEffectsEachGoBackToThePoolAtTheirOwnEnd) {
  LevelEffectHandler effects;
  effects.Init(Node("Levels"));
  EXPECT_FALSE(Node("Levels/EffectLevel")->gameObject().activeSelf()) << "the template stays hidden";
  effects.Show(2, Node("Levels")->TransformPoint({-100, 0, 0}));
  // At 60 frames a second the 0.8 s effect lasts 48 frames. The second starts at frame 20; at
  // frame 50 the first is over and the second is 30 frames in; at frame 70 the second has played
  // 50 and is over too.
  Step(20);
  effects.Show(4, Node("Levels")->TransformPoint({100, 0, 0}));
  ASSERT_EQ(effects.showEffects().size(), 2u);
  LevelEffectItem* second = effects.showEffects()[1];
  EXPECT_EQ(second->transform()->GetSiblingIndex(), Node("Levels")->childCount() - 1) << "drawn over the others";
  EXPECT_NEAR(second->transform()->localPosition().x, 100, 1e-3);
  Step(30);
  ASSERT_EQ(effects.showEffects().size(), 1u) << "the first ended (0.8 s) while the second plays";
  EXPECT_EQ(effects.showEffects()[0], second);
  Step(20);
  EXPECT_TRUE(effects.showEffects().empty());
  effects.Show(1, {});
  // Three children are the hidden template and two clones. Two effects at once was the peak, so
  // the third Show takes a clone that has come back.
  EXPECT_EQ(Node("Levels")->childCount(), 3) << "the pool reuses its clones";
}

TEST_F(WidgetsTest, AnEffectRunsEachCallbackOncePerSettingAndNothingWithoutItsAdapter) {
  // Both effects use the same controller; the Plain node lacks the AnimationEventAdapter, and its
  // callback does not run.
  AnimationEffect effect, plain;
  effect.Init(Node("Effect"));
  plain.Init(Node("Plain"));
  std::vector<std::string> calls;
  effect.SetEndCallback(eng::Action<>([&] { calls.push_back("first"); }));
  effect.SetEndCallback(eng::Action<>([&] { calls.push_back("second"); }));
  plain.SetEndCallback(eng::Action<>([&] { calls.push_back("plain"); }));
  Step(60);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  // Plays the clip to its end a second time. The callback was dropped after its first run, so the
  // list keeps its single entry.
  Node("Effect")->gameObject().GetComponent<eng::Animator>()->Play("Play");
  Step(60);
  EXPECT_EQ(calls, std::vector<std::string>{"second"}) << "forgotten after it ran";
}

}  // namespace
