/*
 * Covers the guides a player is shown once, the rows that describe them, and the toasts. A
 * ShowGuide request goes out through ScreenBridge and lands in the fixture's list of shown views;
 * calling the callback in its bundle plays the end of the guide, which stores the done key and
 * completes the request. A guide already done, or one without a row, completes at once without a
 * view. Requests made while the overlay is up wait and are served in order, for both the callback
 * and the coroutine form.
 */
#include <gtest/gtest.h>

#include "data/support/DataTest.h"
#include "data/system/GuideSystem.h"
#include "data/system/ToastSystem.h"

namespace {

using datatest::DataTest;
using Game::GuideSystem;
using GuideId = Game::Enum::GuideId;

class GuideSystemTest : public DataTest {
 protected:
  GuideSystem* guides() { return GuideSystem::instance(); }
  // The guide overlay ends the guide it was shown for.
  void EndShownGuide() {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller runs on
    // after the failure.
    ASSERT_FALSE(shown.empty());
    ASSERT_EQ(shown.back().name, "GuideView");
    shown.back().bundle->callback();
  }
};

TEST_F(GuideSystemTest, EveryGuideHasItsRowAndDoneKey) {
  EXPECT_EQ(GuideSystem::guideInfoArr.size(), 20u);
  EXPECT_EQ(GuideSystem::guideLevelInfoArr.size(), 16u);
  for (const auto& g : GuideSystem::guideInfoArr) {
    // Comparing addresses shows that the row itself is returned and that ids are unique: two rows
    // sharing an id could not both be found.
    EXPECT_EQ(guides()->GetGuideInfo(g.id), &g);
    EXPECT_EQ(GuideSystem::DoneKey(g.id), "guide" + std::to_string(g.id));
  }
  const auto* start = guides()->GetGuideInfo(GuideId::Start);
  EXPECT_EQ(start->view, "HallView");
  EXPECT_EQ(start->guidePath, "Content/BtnLevel");
  EXPECT_EQ(start->textPosY, 200);
  EXPECT_TRUE(guides()->GetGuideInfo(GuideId::SkillBubbleFire)->infinite);
  EXPECT_EQ(guides()->GetGuideInfo(16), nullptr);
  EXPECT_EQ(guides()->GetGuideLevelInfo(4)->guidePath, "GameRoot/Content/EmitContainer");
  EXPECT_EQ(guides()->GetGuideLevelInfo(4)->size, 195);
}

TEST_F(GuideSystemTest, BubblePointsAreRowsAndColumns) {
  using Game::Vector2Int;
  EXPECT_EQ(guides()->GetGuideBubblePoints(21), (std::vector<Vector2Int>{{10, 5}, {10, 6}, {11, 4}, {11, 6}}));
  EXPECT_EQ(guides()->GetGuideBubblePoints(41), (std::vector<Vector2Int>{{33, 5}}));
  // An id without points gives an empty list, so callers need no separate check for it.
  EXPECT_TRUE(guides()->GetGuideBubblePoints(1).empty());
  EXPECT_TRUE(guides()->GetGuideBubblePoints(2).empty());
}

TEST_F(GuideSystemTest, AGuideIsShownOnceAndRemembered) {
  int completed = 0;
  EXPECT_TRUE(guides()->HasGuide(GuideId::Pet));
  guides()->ShowGuide(GuideId::Pet, eng::Action<>([&] { ++completed; }));
  ASSERT_EQ(shown.size(), 1u);
  // The bundle carries the guide id in intValue. Pet is 5, which is also the number in the stored
  // key guide5.
  EXPECT_EQ(shown[0].bundle->intValue, 5);
  EXPECT_EQ(completed, 0);
  EndShownGuide();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("guide5"), 1);
  EXPECT_FALSE(guides()->HasGuide(GuideId::Pet));
  // The guide is done by now, so the completion runs inside this call, with no frame step and no
  // view.
  guides()->ShowGuide(GuideId::Pet, eng::Action<>([&] { ++completed; }));
  EXPECT_EQ(shown.size(), 1u) << "not shown again";
  EXPECT_EQ(completed, 2) << "completes at once";
  guides()->ShowGuide(GuideId::Gift, nullptr);
  EndShownGuide();  // no completion to call
  EXPECT_TRUE(guides()->IsGuided(GuideId::Gift));
}

TEST_F(GuideSystemTest, InfiniteGuidesShowEveryTimeAndUnknownIdsCompleteAtOnce) {
  guides()->ShowGuide(GuideId::SkillBubbleBomb, nullptr);
  EndShownGuide();
  // HasGuide turns false for an infinite guide too, yet the next request shows it again. HasGuide
  // alone therefore does not tell whether ShowGuide will open a view.
  EXPECT_FALSE(guides()->HasGuide(GuideId::SkillBubbleBomb));
  guides()->ShowGuide(GuideId::SkillBubbleBomb, nullptr);
  EXPECT_EQ(shown.size(), 2u);

  int completed = 0;
  EXPECT_FALSE(guides()->HasGuide(16));
  // An id without a row reads as already guided, in line with ShowGuide completing at once, so
  // nobody is left waiting for a guide that cannot appear.
  EXPECT_TRUE(guides()->IsGuided(16));
  guides()->ShowGuide(16, eng::Action<>([&] { ++completed; }));
  EXPECT_EQ(completed, 1);
  guides()->SetGuided(16);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("guide16"), 1) << "stored whether or not a guide exists";
  eng::PlayerPrefs::SetInt("guide3", 2);
  EXPECT_TRUE(guides()->HasGuide(GuideId::Fight)) << "only 1 means done";
}

TEST_F(GuideSystemTest, TheRoutineFormWaitsForTheGuideToEnd) {
  std::vector<std::string> trail;
  // The coroutine uses the captures stored in this lambda object, so the lambda is kept in a named
  // local that outlives the run. A temporary would leave the captures dangling after the first
  // wait.
  auto sequence = [&]() -> eng::Routine {
    co_await guides()->ShowGuide(GuideId::LevelMenuTop);
    trail.push_back("top");
    co_await guides()->ShowGuide(GuideId::Start);  // already done: no wait
    trail.push_back("start");
  };
  guides()->SetGuided(GuideId::Start);
  engine->StartCoroutine(sequence());
  // Three frames pass without the guide being ended, which shows that the routine really waits
  // rather than being a frame late.
  Step(3);
  EXPECT_TRUE(trail.empty());
  EndShownGuide();
  Step(2);
  EXPECT_EQ(trail, (std::vector<std::string>{"top", "start"}));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(guides()->IsGuided(GuideId::LevelMenuTop));
}

TEST_F(GuideSystemTest, AGuideAskedForWhileAnotherIsOnScreenShowsAfterItOnce) {
  // The overlay is on screen from its show request until the guide it shows ends.
  bool onScreen = false;
  // This replaces the fixture's hook, so it has to keep filling the shown list itself, because
  // EndShownGuide reads the callback from there.
  Game::ScreenBridge::SetShowView([&](const std::string& name, Game::Framework::BundlePtr b) {
    shown.push_back({name, b});
    onScreen = true;
  });
  Game::ScreenBridge::SetViewShown([&](const std::string& name) { return name == "GuideView" && onScreen; });
  auto endGuide = [&] {
    // The flag is cleared before the callback runs. Cleared afterwards, it could wipe out the true
    // set by a following guide shown during that call.
    onScreen = false;
    EndShownGuide();
    Step(2);
  };
  int completed = 0;
  std::vector<std::string> trail;
  guides()->ShowGuide(GuideId::LifeDescription, nullptr);
  guides()->ShowGuide(GuideId::Pet, eng::Action<>([&] { ++completed; }));
  guides()->ShowGuide(GuideId::Pet, eng::Action<>([&] { ++completed; }));
  auto start = [&]() -> eng::Routine {
    co_await guides()->ShowGuide(GuideId::Start);
    trail.push_back("start");
  };
  engine->StartCoroutine(start());
  Step(5);
  ASSERT_EQ(shown.size(), 1u) << "nothing replaces the guide on screen";

  endGuide();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].bundle->intValue, 5) << "the first waiting request goes next";
  EXPECT_EQ(completed, 0);

  endGuide();
  // When the second Pet request gets its turn the guide is already done, so it only completes, and
  // the Start guide (id 0) is shown within the same two frames.
  EXPECT_EQ(completed, 2) << "the second request for the same guide ends without a showing";
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].bundle->intValue, 0);
  EXPECT_TRUE(trail.empty());

  endGuide();
  EXPECT_EQ(trail, (std::vector<std::string>{"start"}));
  EXPECT_EQ(shown.size(), 3u);
}

TEST_F(GuideSystemTest, WithoutAViewManagerTheRequestIsLoggedAndKeysReadAsThemselves) {
  Game::ScreenBridge::SetShowView(nullptr);
  Game::ScreenBridge::SetText(nullptr);
  guides()->ShowGuide(GuideId::Star, nullptr);
  EXPECT_TRUE(log.Contains("no view manager to show GuideView"));
  EXPECT_EQ(Game::ScreenBridge::GetValue("10001"), "10001");
  // The class name is looked up by the text key 10001, so without a text source the key itself
  // comes back.
  EXPECT_EQ(Game::PetData::GetPetClassName(2), "10001");
}

TEST_F(GuideSystemTest, ToastsPostTheTextUnchangedInOrder) {
  // The fixture's text source puts T: in front of whatever it looks up. The first text arrives
  // without it and the second with just its own, so Show() does no lookup.
  Game::ToastSystem::instance()->Show("钻石不足");
  Game::ToastSystem::instance()->Show("T:背包已满");
  EXPECT_TRUE(events.lines.empty()) << "delivered at frame end";
  Step();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"toast 钻石不足", "toast T:背包已满"}));
}

}  // namespace
