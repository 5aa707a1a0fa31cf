/*
 * Runs the flying gift icon frame by frame and checks it at its turning points. The effect clones
 * an icon into the layer given to Init, grows the clone, shrinks it on its way to a world
 * position, then calls back and removes it. Init must come before ShowEffect, which needs the
 * layer as the clone's parent.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/gift/GiftEffectController.h"
#include "screens/support/ScreensTest.h"

using namespace Game;

namespace {

class GiftEffectControllerTest : public screentest::ScreensTest {};

// The stored box's icon flies to the gift button and goes; the original stays where it was.
TEST_F(GiftEffectControllerTest, ACloneOfTheIconPopsFliesToTheButtonAndGoes) {
  auto* box = eng::GameObject::CreateWith<eng::RectTransform>("Box", &viewRoot->transform());
  auto* icon = eng::GameObject::CreateWith<eng::RectTransform>("Icon", &box->transform());
  icon->AddComponent<eng::Image>();
  icon->transform().SetLocalPosition({-100, 50, 0});
  auto* layer = eng::GameObject::CreateWith<eng::RectTransform>("Effects", &viewRoot->transform());
  GiftEffectController effect;
  effect.Init(&layer->transform());
  int landed = 0;
  // The target is passed as a world position, because the icon and the effect layer have different
  // parents.
  eng::Vector3 button = viewRoot->transform().TransformPoint({300, -500, 0});
  effect.ShowEffect(icon->transform(), button, eng::Action<>([&] { ++landed; }, "Landed"));
  ASSERT_EQ(layer->transform().childCount(), 1);
  eng::Transform* clone = layer->transform().GetChild(0);
  EXPECT_NEAR(clone->localScale().x, 0, 1e-4) << "pops up from nothing";
  Step(12);  // 0.2 s
  EXPECT_NEAR(clone->localScale().x, 1, 0.05);
  Step(20);
  EXPECT_LT(clone->localScale().x, 0.5) << "shrinks while it flies";
  EXPECT_EQ(landed, 0);
  // 46 frames have now run, about 0.77 s at 60 frames a second.
  Step(14);
  EXPECT_EQ(landed, 1);
  Step();
  EXPECT_EQ(layer->transform().childCount(), 0) << "the clone is gone";
  EXPECT_EQ(icon->transform().localPosition().x, -100);
  EXPECT_TRUE(icon->activeSelf());
}

}  // namespace
