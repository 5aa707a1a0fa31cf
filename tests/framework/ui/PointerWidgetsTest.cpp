/*
 * Tests widgets that depend on time by calling their pointer handlers directly and stepping frames
 * in between. The click listener must choose between long, single and double clicks, the press
 * button must repeat while held, and the scale player must finish properly when it is disabled
 * halfway. Frames turns seconds into steps, so the durations in the tests read as real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/support/FrameworkTest.h"
#include "framework/ui/UIClickListener.h"
#include "framework/ui/UIEnableScalePlayer.h"
#include "framework/ui/UIPressButton.h"

using namespace Game::Framework;

namespace {

class PointerWidgets : public fwtest::FrameworkTest {
 protected:
  // Adding a half before the cast rounds to the nearest step, so a float product just below a
  // whole number does not lose one: 0.3 s gives 18 steps and 0.05 s gives 3.
  void Frames(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  eng::PointerEventData e;
};

TEST_F(PointerWidgets, ClickListenerDecidesLongSingleAndDouble) {
  auto* go = eng::GameObject::CreateWith<eng::RectTransform>("B");
  auto* l = go->AddComponent<UIClickListener>();
  std::vector<std::string> got;
  l->onLongClick.AddListener([&] { got.push_back("long"); });
  l->onSingleClick.AddListener([&] { got.push_back("single"); });
  l->onDoubleClick.AddListener([&] { got.push_back("double"); });

  l->OnPointerDown(e);
  Frames(1.5f);
  l->OnPointerUp(e);
  Frames(0.1f);
  EXPECT_TRUE(got.empty());  // undecided until 0.2 s after the release
  // Now 0.3 s have passed since the release, beyond the 0.2 s wait.
  Frames(0.2f);
  EXPECT_EQ(got, std::vector<std::string>{"long"});
  EXPECT_TRUE(log.Contains("长单击"));

  got.clear();
  l->OnPointerDown(e);
  Frames(0.05f);
  l->OnPointerUp(e);
  Frames(0.1f);
  // The second press comes 0.1 s after the first release, inside the waiting time. Comparing the
  // whole list also proves that no single click was reported besides the double.
  l->OnPointerDown(e);
  l->OnPointerUp(e);
  Frames(0.5f);
  EXPECT_EQ(got, std::vector<std::string>{"double"});

  got.clear();
  l->OnPointerDown(e);
  Frames(0.1f);
  l->OnPointerUp(e);
  Frames(0.5f);
  EXPECT_EQ(got, std::vector<std::string>{"single"});
}

TEST_F(PointerWidgets, PressButtonRepeatsWhileHeldAndTapsOnceOnShortPresses) {
  struct Case {
    float held;
    int presses;
  };
  const Case cases[] = {{0.3f, 1}, {1.0f, 5}, {0.55f, 1}};
  for (const Case& c : cases) {
    auto* go = eng::GameObject::CreateWith<eng::RectTransform>("P");
    auto* b = go->AddComponent<UIPressButton>();
    int presses = 0;
    b->OnPointerPress = [&] { ++presses; };
    b->OnPointerDown(e);
    Frames(c.held);
    b->OnPointerUp(e);
    // Time goes on after the release so that a repeat which fails to stop would raise the count.
    Frames(0.5f);
    EXPECT_EQ(presses, c.presses) << c.held;
    // The press callback refers to this iteration's local counter, so the button must not live on
    // into the next case.
    eng::DestroyImmediate(go);
  }
}

TEST_F(PointerWidgets, EnableScalePlayerDisabledMidTweenEndsAtTheEndScale) {
  auto* go = eng::GameObject::CreateWith<eng::RectTransform>("S");
  // The node is inactive while the component is added and its scales are set, so the first enable
  // already plays with these values.
  go->SetActive(false);
  auto* p = go->AddComponent<UIEnableScalePlayer>();
  p->m_startScale = {0, 0, 0};
  p->m_endScale = {2, 2, 2};
  go->SetActive(true);
  Frames(0.2f);
  float mid = go->transform().localScale().x;
  EXPECT_GT(mid, 0);
  // The limit lies above the end scale of 2 to leave room for an overshoot.
  EXPECT_LT(mid, 2.5f);
  go->SetActive(false);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 2);
  go->SetActive(true);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 0);  // plays again from the start
}

}  // namespace
