/*
 * Exercises the launcher's view on a fixture aliased from PlayFixture: its light, count animation,
 * booster effect, tap handling and third slot. Time passes only where a test calls app.Step(), so
 * checks placed before a step pin down what must happen within the call itself, and those after a
 * loop pin down when an animation ends.
 */
#include "engine/core/Log.h"
#include "play/PlayFixture.h"

using namespace play_test;

using LauncherView = PlayFixture;

TEST_F(LauncherView, LightFollowsTheColourAndSkillTypesTurnItOff) {
  auto& view = *launcher->m_controllerView;
  struct {
    int type;
    bool on;
    eng::Color color;
  } cases[] = {{1, true, eng::Color::FromRGBA8(0, 245, 255)},
               {2, true, eng::Color::FromRGBA8(170, 0, 255)},
               {3, true, eng::Color::FromRGBA8(255, 28, 28)},
               {4, true, eng::Color::FromRGBA8(12, 255, 0)},
               {5, true, eng::Color::FromRGBA8(255, 235, 4)},
               {13, false, {}},
               {22, false, {}},
               {24, false, {}},
               {25, false, {}}};
  // One view serves all the cases, so order matters: type 13 starts with the light still on from
  // type 5 and passes only if the call really turns it off.
  for (auto c : cases) {
    view.ShowBubbleLight(c.type);
    EXPECT_EQ(view.IsLightOn(), c.on) << c.type;
    if (c.on) {
      EXPECT_NEAR(view.lightColor().r, c.color.r, 1e-3) << c.type;
      EXPECT_NEAR(view.lightColor().g, c.color.g, 1e-3) << c.type;
    }
  }
  EXPECT_EQ(Game::EmitControllerView::GetColor(0), eng::Color(1, 1, 1, 1));
}

TEST_F(LauncherView, ASecondCountChangeCompletesTheFirstPunch) {
  auto& view = *launcher->m_controllerView;
  view.SetEmitCount(10);
  view.DoAnimEmitCountChange(13);
  for (int i = 0; i < 10; ++i) app.Step();
  EXPECT_EQ(view.shownCount(), 10);  // the punch shows it at its end
  // No step runs between this call and the next check, so the jump from 10 to 13 must come from
  // the call; 11 shows only when its own punch ends.
  view.DoAnimEmitCountChange(11);
  EXPECT_EQ(view.shownCount(), 13);  // completed at once
  for (int i = 0; i < 35; ++i) app.Step();
  EXPECT_EQ(view.shownCount(), 11);
}

TEST_F(LauncherView, BoosterEffectFliesInAndEndsAfterItsTimeline) {
  auto& view = *launcher->m_controllerView;
  // A start position away from the origin tells a real put-back from a reset to zero.
  view.m_add5Effect.transform->SetLocalPosition({2, 3, 0});
  int ended = 0;
  launcher->ShowAdd5Effect([&] { ++ended; });
  EXPECT_TRUE(view.m_add5Effect.transform->gameObject().activeSelf());
  for (int i = 0; i < 60; ++i) app.Step();
  EXPECT_EQ(ended, 0);
  EXPECT_FALSE(view.m_add5Effect.light->gameObject().activeSelf());  // hidden at 0.5 s
  // The end callback must fall within these 15 steps, after the first 60, and run once.
  for (int i = 0; i < 15; ++i) app.Step();
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(SoundCount("Audio/game/shot"), 1);
  EXPECT_FALSE(view.m_add5Effect.transform->gameObject().activeSelf());
  EXPECT_EQ(view.m_add5Effect.transform->localPosition(), eng::Vector3(2, 3, 0));  // put back
}

TEST_F(LauncherView, TapOverTheUiIsRefused) {
  auto& view = *launcher->m_controllerView;
  int taps = 0;
  view.OnChangeEmitBubble = [&] { ++taps; };
  bool overUi = true;
  // The lambda reads overUi by reference, so flipping the local changes the answer for the second
  // click.
  view.m_isPointerOverUI = [&] { return overUi; };
  std::vector<std::string> lines;
  auto previous = eng::Log::SetSink([&](eng::LogLevel, const std::string& s) { lines.push_back(s); });
  view.OnClick();
  overUi = false;
  view.OnClick();
  // Restored before the assertions, because the sink holds a reference to the local lines and a
  // failed ASSERT returns early.
  eng::Log::SetSink(previous);
  EXPECT_EQ(taps, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("IsPointerOverGameObject"), std::string::npos);
}

TEST_F(LauncherView, SuperEmitFillsTheThirdSlotAtOnce) {
  Place({{0, 0, 1}, {0, 1, 2}, {0, 2, 3}});
  launcher->SetEmitCount(3);
  launcher->InitEmitBubble(*map, nullptr);
  for (int i = 0; i < 70; ++i) app.Step();
  // Nothing steps after this call, so the slot's bubble, its active point and its final scale must
  // all be set on return.
  launcher->ChangeToSuper(*map);
  ASSERT_NE(launcher->m_thirdEmitBubble, nullptr);
  EXPECT_TRUE(launcher->m_controllerView->thirdPoint->gameObject().activeSelf());
  EXPECT_NEAR(launcher->m_thirdEmitBubble->transform()->localScale().x, 0.88f, 1e-4);
}
