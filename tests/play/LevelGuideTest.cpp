// The in-level tutorial at the end of a level's start: the four UI guides of the in-level
// screen in order, each waited for; the tutorial sign of level 2; the level's own guide with
// its raised bubbles; the simulated aim of level 3; the skill bubble's guide on the level
// that brings it. The guide overlays are driven through the bundles they are shown with.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/event/EventManager.h"
#include "framework/event/SimulateDragEvent.h"
#include "play/LevelFixture.h"

namespace {

class LevelGuide : public play_test::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    SetInLevelGuidesDone(false);
  }
  // The UI guides asked of "GuideView" so far, by id.
  std::vector<int> UiGuides() const {
    std::vector<int> ids;
    for (const auto& v : shown)
      if (v.name == "GuideView") ids.push_back(v.bundle->intValue);
    return ids;
  }
  void EndLastUiGuide() {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
      if (it->name == "GuideView") {
        it->bundle->callback();
        return;
      }
    FAIL() << "no UI guide was shown";
  }
  // Waits for the overlay to be asked for and returns the bundle of its latest showing.
  Game::Framework::BundlePtr WaitForView(const char* name) {
    auto last = [&]() -> Game::Framework::BundlePtr {
      for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (it->name == name) return it->bundle;
      return nullptr;
    };
    StepUntil([&] { return last() != nullptr; }, 20);
    return last();
  }
  void StartLevel(int level) {
    ASSERT_TRUE(LoadLevel(level));
    system->Activate();
  }
  static int SortingOrder(Game::Bubble* b) { return b->m_spriteRenderers.at(0)->sortingOrder; }
};

TEST_F(LevelGuide, UiGuidesComeInOrderEachWaitedForThenTheLevelGuideAndInput) {
  StartLevel(1);
  const std::vector<int> order = {11, 12, 14, 13};
  for (size_t i = 0; i < order.size(); ++i) {
    ASSERT_TRUE(StepUntil([&] { return UiGuides().size() == i + 1; }, 20)) << "guide " << order[i] << " never came";
    Step(10);
    EXPECT_EQ(UiGuides().size(), i + 1) << "the next guide did not wait";
    EXPECT_FALSE(system->isControllable());
    EndLastUiGuide();
  }
  EXPECT_EQ(UiGuides(), order);
  auto bundle = WaitForView("GuideLevelView");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->intValue, 1);
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 1)) << "input waits for the level's guide";

  // Done guides are not shown again: a restart reaches the level's guide at once.
  shown.clear();
  system->RestartGame();
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 20));
  EXPECT_TRUE(UiGuides().empty());
}

TEST_F(LevelGuide, LevelTwoStaysLockedUntilTheTutorialSignIsDone) {
  SetInLevelGuidesDone(true);
  StartLevel(2);
  auto sign = WaitForView("GuideSignView");
  ASSERT_NE(sign, nullptr);
  Step(60);
  EXPECT_FALSE(system->isControllable());
  EXPECT_EQ(WaitForView("GuideLevelView"), nullptr);
  sign->callback();
  ASSERT_NE(WaitForView("GuideLevelView"), nullptr);
  EXPECT_TRUE(StepUntil([&] { return system->isControllable(); }, 1));
}

// Level 3 aims by itself until its guide ends, sweeping 2.6 to 3.6 units above the launcher
// and back; a restart starts it again.
TEST_F(LevelGuide, LevelThreeSimulatesTheAimUntilItsGuideEnds) {
  SetInLevelGuidesDone(true);
  std::vector<float> heights;
  auto* bus = Game::Framework::EventManager::instance();
  eng::Action<const Game::Event::SimulateDragEvent&> listen(
      [&](const Game::Event::SimulateDragEvent& e) { heights.push_back(e.position.y); });
  bus->Register<Game::Event::SimulateDragEvent>(listen);
  StartLevel(3);
  auto guide = WaitForView("GuideLevelView");
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(system->isSimulatingDrag());
  heights.clear();
  Step(60);
  ASSERT_GE(heights.size(), 55u);
  float base = launcher().GetEmitPoint()->position().y;
  float low = 1e9f, high = -1e9f;
  for (float h : heights) {
    low = std::min(low, h - base);
    high = std::max(high, h - base);
  }
  EXPECT_NEAR(low, 2.6f, 0.05f);
  EXPECT_NEAR(high, 3.64f, 0.05f) << "the sweep turns one step past its top";
  EXPECT_TRUE(map().CanHandle()) << "the simulated aim draws an aim path";

  guide->callback();
  EXPECT_FALSE(system->isSimulatingDrag());
  heights.clear();
  Step(5);
  EXPECT_TRUE(heights.empty());

  shown.clear();
  system->RestartGame();
  ASSERT_NE(WaitForView("GuideLevelView"), nullptr);
  EXPECT_TRUE(system->isSimulatingDrag()) << "a restart of level 3 aims again";
  bus->UnRegister<Game::Event::SimulateDragEvent>(listen);
}

// The level's highlighted bubbles rise above the overlay while its guide is up and go back
// when it ends; then, on the level that brings a skill bubble, that skill's guide follows.
TEST_F(LevelGuide, GuideBubblesRiseAndSettleAndTheSkillGuideComesAfter) {
  SetInLevelGuidesDone(true);
  StartLevel(8);
  auto guide = WaitForView("GuideLevelView");
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(UiGuides().empty()) << "the skill guide came before the level's guide ended";
  guide->callback();
  guide->callback();  // the overlay's close and its hide both call back
  EXPECT_EQ(UiGuides(), std::vector<int>{100});

  shown.clear();
  system->Deactivate();
  system->UnLoad();
  system.reset();
  StartLevel(21);
  guide = WaitForView("GuideLevelView");
  ASSERT_NE(guide, nullptr);
  std::vector<Game::Bubble*> raised;
  for (Game::Vector2Int p : Game::GuideSystem::instance()->GetGuideBubblePoints(21))
    if (Game::Bubble* b = map().GetBubble(p)) raised.push_back(b);
  ASSERT_FALSE(raised.empty()) << "level 21 has no bubble on its guide cells";
  for (Game::Bubble* b : raised) EXPECT_EQ(SortingOrder(b), 24);
  guide->callback();
  for (Game::Bubble* b : raised) EXPECT_EQ(SortingOrder(b), 1);
}

}  // namespace
