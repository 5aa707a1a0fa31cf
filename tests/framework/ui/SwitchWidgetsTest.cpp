/*
 * Tests widgets that switch between states: index controllers with dependent items, toggles in a
 * group, a tab, a layout that shows one child, and a graphic that changes colour. All of them live
 * in one template tree, which SetUp parses, instantiates and steps once so that the references
 * between nodes are in place. The tests then change an index or click, and check which nodes are
 * active, which sprite or colour is shown and in what order the events arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates/Templates.h"
#include "framework/support/FrameworkTest.h"
#include "framework/ui/SwitchLayout.h"
#include "framework/ui/Tab.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIGraphicSwitchColor.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIToggleGroup.h"

using namespace Game::Framework;

namespace {

// References are written as a node path, a hash and a component name, relative to the node that
// holds them. The holders of Item add the accepted states after a colon: A must be at 0 or 2 and B
// at 1 for it to be visible. The group's toggles and the nodes they switch on are found the same
// way, by name.
constexpr const char* kTree = R"(
<Node name="Root">
  <Node name="A"><UIController index="0" visibleItems="../Item#UIControllerVisibleItem" imageItems="../Icon#UIControllerImageItem" eventItems="../Fx#UIControllerEngineEventItem"/></Node>
  <Node name="B"><UIController index="1" visibleItems="../Item#UIControllerVisibleItem"/></Node>
  <Node name="Item"><UIControllerVisibleItem holders="../A#UIController:0,2;../B#UIController:1"/></Node>
  <Node name="Icon">
    <Image sprite="Builtin/White"/>
    <UIControllerImageItem controller="../A#UIController" image=".#Image" sprites="Builtin/Circle;Builtin/RoundRect;Builtin/Pill" spriteDefault="Builtin/White"/>
  </Node>
  <Node name="Fx"><UIControllerEngineEventItem controller="../A#UIController" eventCount="2"/></Node>
  <Node name="Group"><UIToggleGroup defaultIndex="0" toggles="T0#UIToggle;T1#UIToggle;T2#UIToggle"/>
    <Node name="T0"><UIToggle goOn="On"/><Node name="On"/></Node>
    <Node name="T1"><UIToggle goOn="On"/><Node name="On"/></Node>
    <Node name="T2"><UIToggle goOn="On"/><Node name="On"/></Node>
  </Node>
  <Node name="Tab"><Tab goOn="On" goOff="Off"/><Node name="On"/><Node name="Off"/></Node>
  <Node name="Switch"><SwitchLayout currentActiveIndex="1" currentChildren="C0;C1;C2"/>
    <Node name="C0"/><Node name="C1"/><Node name="C2"/>
  </Node>
  <Node name="Tint"><Image sprite="Builtin/White"/><UIGraphicSwitchColor index="1" colors="#FF0000;#00FF00"/></Node>
</Node>)";

class SwitchWidgets : public fwtest::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    auto doc = eng::Templates::Parse(kTree, "widgets.ui.xml");
    root = eng::Templates::Instantiate(*doc);
    Step();
  }
  template <class T>
  T* Get(const char* path) const {
    // The path must name an existing node, since the result of Find is used at once; a missing
    // component, by contrast, comes back as null.
    return root->transform().Find(path)->gameObject().GetComponent<T>();
  }
  bool Active(const char* path) const { return root->transform().Find(path)->gameObject().activeSelf(); }
  eng::GameObject* root = nullptr;
};

TEST_F(SwitchWidgets, ControllerStatesDriveVisibilitySpritesAndEvents) {
  auto* a = Get<UIController>("A");
  auto* b = Get<UIController>("B");
  auto* icon = Get<eng::Image>("Icon");
  auto* fx = Get<UIControllerEngineEventItem>("Fx");
  std::vector<int> fired;
  fx->engineEvents[0].AddListener([&] { fired.push_back(0); });
  fx->engineEvents[1].AddListener([&] { fired.push_back(1); });
  // Taken while A is still at its starting index 0, to compare with after the sprite has been
  // through its other states.
  const auto circle = icon->sprite();

  struct Case {
    int a, b;
    bool visible;
    bool defaultSprite;
    std::vector<int> fired;
  };
  // The first case sets A to the index it already has and still expects event 0, so setting the
  // same index again notifies. At 2 there is a sprite but no event, as the event count is 2. With
  // A at 2 and B at 0 the item hides, because both holders have to agree. Indices 5 and -1 fall
  // outside the three sprites and give the default one.
  const Case cases[] = {
      {0, 1, true, false, {0}}, {2, 1, true, false, {}}, {1, 1, false, false, {1}},
      {2, 0, false, false, {}}, {5, 1, false, true, {}}, {-1, 1, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
    // Cleared for each case so that the list holds just the events of the two calls below.
    fired.clear();
    b->SetIndex(c.b);
    a->SetIndex(c.a);
    EXPECT_EQ(Active("Item"), c.visible);
    EXPECT_EQ(icon->sprite() == Get<UIControllerImageItem>("Icon")->spriteDefault, c.defaultSprite);
    EXPECT_EQ(fired, c.fired);
  }
  a->SetIndex(0);
  EXPECT_EQ(icon->sprite(), circle);
}

TEST_F(SwitchWidgets, GroupedTogglesSwitchOnByClickAndNeverOff) {
  auto* group = Get<UIToggleGroup>("Group");
  UIToggle* t[3] = {Get<UIToggle>("Group/T0"), Get<UIToggle>("Group/T1"), Get<UIToggle>("Group/T2")};
  std::vector<std::string> events;
  // The index is captured by value because the listeners outlive the loop variable.
  for (int i = 0; i < 3; ++i)
    t[i]->OnValueChanged.AddListener([&, i](bool on) { events.push_back("t" + std::to_string(i) + (on ? "+" : "-")); });
  group->OnValueChange.AddListener([&](int i) { events.push_back("g" + std::to_string(i)); });
  EXPECT_TRUE(t[0]->isOn());
  EXPECT_TRUE(Active("Group/T0/On"));
  EXPECT_FALSE(Active("Group/T1/On"));

  eng::PointerEventData e;
  t[0]->OnPointerClick(e);  // on and grouped: nothing
  EXPECT_TRUE(events.empty());
  t[2]->OnPointerClick(e);
  // A click turns on the new toggle first, then tells the group, and turns off the old one last.
  EXPECT_EQ(events, (std::vector<std::string>{"t2+", "g2", "t0-"}));
  EXPECT_EQ(group->GetActiveToggleIndex(), 2);
  EXPECT_TRUE(Active("Group/T2/On"));
  EXPECT_FALSE(Active("Group/T0/On"));
  events.clear();
  group->SetToggleActive(2);
  EXPECT_TRUE(events.empty());
  group->SetToggleActive(1);
  // Through the group the order differs: the group reports first, then the new toggle goes on and
  // the old one off. Listeners that rely on either order depend on how the change was started.
  EXPECT_EQ(events, (std::vector<std::string>{"g1", "t1+", "t2-"}));
}

TEST_F(SwitchWidgets, TabSwitchLayoutAndColourSwitch) {
  auto* tab = Get<Tab>("Tab");
  int changes = 0;
  tab->OnValueChanged.AddListener([&](bool) { ++changes; });
  EXPECT_TRUE(Active("Tab/Off"));
  // The second call asks for the state the tab already has, so it must not raise another event.
  tab->SetActive(true);
  tab->SetActive(true);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Active("Tab/On"));
  EXPECT_FALSE(Active("Tab/Off"));

  auto* sw = Get<SwitchLayout>("Switch");
  EXPECT_TRUE(Active("Switch/C1"));
  EXPECT_FALSE(Active("Switch/C0"));
  // There are three children, so 3 is the first index out of range; the error is logged and the
  // shown child stays.
  sw->SetActiveIndex(3);
  EXPECT_TRUE(log.Contains("SwitchLayout ==> child index:3 is out of range:3,compenent name: Switch!"));
  EXPECT_TRUE(Active("Switch/C1"));
  sw->SetActiveIndex(-1);
  EXPECT_FALSE(Active("Switch/C0") || Active("Switch/C1") || Active("Switch/C2"));
  // Hiding everything with -1 leaves the remembered index as it was.
  EXPECT_EQ(sw->activeIndex(), 1);

  auto* tint = Get<UIGraphicSwitchColor>("Tint");
  // The template starts at index 1, the second colour, which is pure green.
  EXPECT_EQ(tint->graphic()->color().g, 1.0f);
  EXPECT_EQ(tint->graphic()->color().r, 0.0f);
  tint->SetIndex(0);
  EXPECT_EQ(tint->graphic()->color().r, 1.0f);
  tint->SetIndex(7);
  // An index with no colour is stored all the same, but the graphic keeps the red it had from
  // index 0.
  EXPECT_EQ(tint->index, 7);
  EXPECT_EQ(tint->graphic()->color().r, 1.0f);
}

}  // namespace
