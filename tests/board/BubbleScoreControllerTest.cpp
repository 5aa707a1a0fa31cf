#include <gtest/gtest.h>

#include "board/BubbleScoreController.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/adapter/AnimationEventAdapter.h"

using namespace Game;

namespace {

TEST(BubbleScoreControllerTest, NumbersArePooledPerColourAndReturnOnTheirOwnEnd) {
  eng::App app;
  eng::GameObject* effects = eng::GameObject::Create("EffectContainer");
  effects->transform().SetLocalPosition({1, 1, 0});
  for (const char* name : {"ScoreRed", "ScoreYellow", "ScoreGreen", "ScoreBlue", "ScorePurple"}) {
    eng::GameObject* t = eng::GameObject::Create(name, &effects->transform());
    eng::GameObject* root = eng::GameObject::Create("Root", &t->transform());
    eng::GameObject::Create("Text", &root->transform());
  }
  BubbleScoreController scores(&effects->transform());
  EXPECT_FALSE(effects->transform().Find("ScoreRed")->gameObject().activeSelf());  // templates hidden

  BubbleScoreHandler* red = scores.handler(3);
  BubbleScore* first = red->PlayScore(50, {2, 3, 0});
  BubbleScore* second = red->PlayScore(65, {0, 0, 0});
  EXPECT_NE(first, second);  // shown again before the first ended: another number
  EXPECT_EQ(first->text(), "50");
  EXPECT_NE(first->textNode, nullptr);
  EXPECT_EQ(first->transform()->GetSiblingIndex(), 1);  // second went to the front of the siblings
  EXPECT_EQ(red->countActive(), 2);
  first->OnPlayEndEvent();
  EXPECT_EQ(red->countActive(), 1);
  EXPECT_FALSE(first->transform()->gameObject().activeSelf());
  EXPECT_EQ(red->PlayScore(30, {0, 0, 0}), first);  // reused
  second->OnPlayEndEvent();

  // World positions are shown in the effect container's space.
  scores.PlayScore(80, 4, {3, 4, 0});
  BubbleScoreHandler* green = scores.handler(4);
  ASSERT_EQ(green->countActive(), 1);

  // A colour of 0 or less takes a random style 1 to 5.
  int asked = 0;
  scores.m_random = [&](int lo, int hi) {
    ++asked;
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 5);
    return 2;
  };
  EXPECT_EQ(scores.StyleColor(0), 2);
  EXPECT_EQ(scores.StyleColor(-3), 2);
  EXPECT_EQ(scores.StyleColor(5), 5);
  EXPECT_EQ(asked, 2);
}

}  // namespace

namespace {

// Leaving a level mid-animation destroys the numbers' pools before the nodes they float on:
// the node's "end" event afterwards must find nothing to call.
TEST(BubbleScoreControllerTest, AnEndRaisedAfterThePoolIsGoneCallsNothing) {
  eng::App app;
  eng::GameObject* effects = eng::GameObject::Create("EffectContainer");
  eng::GameObject* t = eng::GameObject::Create("ScoreRed", &effects->transform());
  eng::GameObject::Create("Root", &t->transform());
  eng::Transform* node = nullptr;
  {
    BubbleScoreHandler red(t);
    node = red.PlayScore(40, {0, 0, 0})->transform();
  }
  ASSERT_NE(node, nullptr);
  auto* adapter = node->gameObject().GetComponent<Framework::AnimationEventAdapter>();
  ASSERT_NE(adapter, nullptr);
  adapter->InvokeEvent("end");
  EXPECT_TRUE(node->gameObject().activeSelf());
}

}  // namespace
