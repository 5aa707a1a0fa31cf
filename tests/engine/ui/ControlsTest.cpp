/*
 * Drives the stock UI controls the way a player would and checks what they show and what they
 * report to listeners. Each test builds or loads its nodes, adds listeners that record values in
 * locals, and runs a frame before the first input. Pointer positions share the nodes' coordinates,
 * where a node's x and y are its centre. Expected values therefore follow from the layout numbers,
 * and moving or resizing a node means changing the taps too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/input/Input.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "UiTestSupport.h"
#include "TestPaths.h"

namespace {

using eng::Vector2;

class ControlsTest : public uitest::UiFixture {};

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
  auto* groupNode = Node("Group", 360, 640, 600, 100);
  auto* group = groupNode->gameObject().AddComponent<eng::ToggleGroup>();
  std::vector<eng::Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    auto* n = Node("T" + std::to_string(i), 100 + 200.0f * i, 640, 150, 80);
    n->gameObject().AddComponent<eng::Image>();
    auto* t = n->gameObject().AddComponent<eng::Toggle>();
    t->SetGroup(group);
    // The index is captured by value because the loop variable is gone by the time a tap fires the
    // listener; the log is shared by reference.
    t->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  Frame();
  Tap({100, 640});
  Tap({500, 640});
  // The second tap lands on toggle 2 (100 + 200 * 2 = 500). The group switches toggle 0 off before
  // toggle 2 reports on, so the order of entries matters here.
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
  Tap({500, 640});  // the last one on cannot switch off
  EXPECT_TRUE(toggles[2]->isOn());
  group->allowSwitchOff = true;
  Tap({500, 640});
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndMovesItsFill) {
  auto* n = Node("Slider", 360, 640, 400, 40);
  n->gameObject().AddComponent<eng::Image>();
  // With no size of its own, the fill is as wide as the anchors the slider gives it.
  auto* fill = Node("Fill", 0, 0, 0, 0, n);
  auto* slider = n->gameObject().AddComponent<eng::Slider>();
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetFillRect(fill);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Frame();
  // The slider is 400 wide around x = 360, so it runs from 160 to 560: 100 / 400 of the range 0 to
  // 10 is 2.5.
  Press({160 + 100, 640});              // a quarter along
  EXPECT_FLOAT_EQ(slider->value(), 3);  // 2.5 rounds to a whole number
  DragTo({260, 640}, {560, 640}, 4);
  Release({560, 640});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
  slider->SetValue(-5);  // clamped
  EXPECT_FLOAT_EQ(slider->value(), 0);
  EXPECT_FLOAT_EQ(fill->WorldRect().width, 0);
  slider->SetValueWithoutNotify(4);
  // The last value heard is still the 0 from the clamped set, so setting 4 did not reach the
  // listener.
  EXPECT_FLOAT_EQ(values.back(), 0);
}

TEST_F(ControlsTest, AnInputFieldTakesTypedTextUntilReturn) {
  auto* n = Node("Input", 360, 640, 300, 60);
  n->gameObject().AddComponent<eng::Image>();
  auto* label = Node("Text", 0, 0, 300, 60, n)->gameObject().AddComponent<eng::Text>();
  auto* field = n->gameObject().AddComponent<eng::InputField>();
  field->SetTextComponent(label);
  // Counted in characters, not UTF-8 bytes: the first text typed is 4 characters but 8 bytes, and
  // still leaves room for the "c".
  field->characterLimit = 5;
  std::string ended;
  field->onEndEdit.AddListener([&](std::string s) { ended = s; });
  Frame();
  Tap({360, 640});
  EXPECT_TRUE(field->isFocused());
  Frame([] { eng::Input::AddText("名字ab"); });
  Frame([] { eng::Input::AddText("cdef"); });  // over the limit of five characters
  Frame([] { eng::Input::KeyDown(eng::KeyCode::Backspace); });
  Frame([] {
    // Backspace is let go before Return goes down, so only the one character is deleted.
    eng::Input::KeyUp(eng::KeyCode::Backspace);
    eng::Input::KeyDown(eng::KeyCode::Return);
  });
  EXPECT_EQ(field->text(), "名字ab");  // cut to five, then one deleted
  EXPECT_EQ(ended, "名字ab");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(label->text(), "名字ab");
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndTakesAChoice) {
  eng::AssetPaths::AddRootBack(BUBBLES_SOURCE_DIR "/assets");
  eng::GameObject* gallery = eng::Templates::Instantiate("Prefab/Sample/WidgetGallery");
  Frame();
  auto* node = gallery->transform().Find("Settings/Difficulty");
  auto* dropdown = node->gameObject().GetComponent<eng::Dropdown>();
  auto* caption = node->Find("Label")->gameObject().GetComponent<eng::Text>();
  EXPECT_EQ(caption->text(), "Normal 普通");
  std::vector<int> chosen;
  dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  dropdown->Show();
  ASSERT_TRUE(dropdown->IsExpanded());
  auto* content = dropdown->list()->transform().Find("Viewport/Content");
  ASSERT_NE(content, nullptr);
  std::vector<std::string> labels;
  for (int i = 0; i < content->childCount(); ++i) {
    auto& row = content->GetChild(i)->gameObject();
    // Inactive children are not part of the visible list, so they are left out of the comparison.
    if (!row.activeSelf()) continue;
    labels.push_back(row.transform().Find("ItemLabel")->gameObject().GetComponent<eng::Text>()->text());
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Easy 简单", "Normal 普通", "Hard 困难"}));
  eng::PointerEventData e;
  // The row is clicked directly, so the test does not depend on where the list is laid out. Rows
  // count from 0, which makes "Item 2" the third option.
  content->Find("Item 2")->gameObject().GetComponent<eng::Toggle>()->OnPointerClick(e);
  Frame();
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(caption->text(), "Hard 困难");
  EXPECT_FALSE(dropdown->IsExpanded());
  // A press anywhere else closes an open list without choosing.
  dropdown->Show();
  Frame();
  Tap({20, 20});
  Frame();
  EXPECT_FALSE(dropdown->IsExpanded());
  // Still the single earlier entry: closing the list this way notifies nobody.
  EXPECT_EQ(chosen, std::vector<int>{2});
  eng::Templates::ClearCache();
}

}  // namespace
