// The dialogs of a level's course and end on their real templates: the goal banner, the
// pause dialog, the continue offer, the win banner and result dialog, and the lose dialog.
#include <string>
#include <vector>

#include "data/player/LevelData.h"
#include "engine/core/Format.h"
#include "framework/i18n/I18n.h"
#include "engine/ui/PointerEventData.h"
#include "play/LevelFixture.h"
#include "screens/level/BuyToContinueView.h"
#include "screens/level/LoseView.h"
#include "screens/level/PassConditionView.h"
#include "screens/level/QuitConfirmView.h"
#include "screens/level/WinEffectView.h"
#include "screens/level/WinView.h"

namespace {

// A null node reads as inactive, so a path that finds nothing fails an expectation of true instead
// of crashing.
bool Active(eng::Transform* t) { return t && t->gameObject().activeSelf(); }

// Goes through the button's own pointer handler, so the link from button to view is tested along
// with the view.
void Click(eng::Button* b) {
  eng::PointerEventData e;
  b->OnPointerClick(e);
}

class LevelDialogs : public play_test::LevelFixture {
 protected:
  template <class V>
  V* View() {
    V* v = ui->GetView<V>();
    EXPECT_NE(v, nullptr);
    return v;
  }
  void SetUp() override {
    LevelFixture::SetUp();
    data = Game::GameData::instance();
  }
  Game::GameData* data = nullptr;
};

// The banner waits its beat, plays, and ends on the animation's "end" event; a tap ends it
// at once, before or during the animation. The callback runs once, and only the latest
// Show's.
TEST_F(LevelDialogs, GoalBannerEndsOnceByItsAnimationOrATap) {
  // Both Shows come before any frame is stepped, so the second has to replace the first one's
  // callback while the banner is still waiting.
  auto* banner = View<Game::PassConditionView>();
  int first = 0, second = 0;
  banner->Show([&] { ++first; });
  banner->Show([&] { ++second; });
  Step(10);
  EXPECT_EQ(banner->animator()->currentState(), "Idle");
  ASSERT_TRUE(StepUntil([&] { return !ui->IsViewActive("PassConditionView"); }, 3));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  for (int tapAfter : {5, 40}) {  // frames: inside the beat, then during the animation
    SCOPED_TRACE(tapAfter);
    int runs = 0;
    banner->Show([&] { ++runs; });
    Step(tapAfter);
    // The beat lasts about 24 frames, 0.4 s at 60 frames a second: a tap after 5 frames falls
    // inside it, one after 40 falls in the animation.
    EXPECT_EQ(banner->isWaiting(), tapAfter < 24);
    banner->OnClick();
    EXPECT_FALSE(ui->IsViewActive("PassConditionView"));
    banner->OnAnimEnd();  // a late "end" finds nothing to run
    // Gives a wait or animation left over from before the tap time to finish; if it still held the
    // callback, runs would reach 2.
    Step(120);
    EXPECT_EQ(runs, 1);
  }
}

TEST_F(LevelDialogs, GoalBannerShowsTheLevelsGoal) {
  auto* banner = View<Game::PassConditionView>();
  for (int passType : {0, 1, 2}) {
    data->levelData.passType = passType;
    // The goal nodes are read without stepping a frame, so Show itself has to switch them, and
    // switch off the goal of the previous round. The null callback must also survive the tap that
    // closes the banner.
    banner->Show(nullptr);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Active(banner->transform()->Find("Content/Banner/Goal" + std::to_string(i))), i == passType)
          << "pass type " << passType;
    banner->OnClick();
  }
}

TEST_F(LevelDialogs, PauseDialogShowsProgressAndItsButtonsRelay) {
  auto* pause = View<Game::QuitConfirmView>();
  std::vector<std::string> fired;
  // The callbacks are set once and have to outlast the repeated Shows below.
  pause->OnConfirmBack = [&] { fired.push_back("back"); };
  pause->OnQuitCancel = [&] { fired.push_back("cancel"); };
  pause->OnAdClick = [&] { fired.push_back("ad"); };
  data->levelProcessCount = 3;
  data->allLevelProcessCount = 12;
  pause->Show(2, 1530);
  EXPECT_EQ(pause->textScore()->text(), "1530");
  EXPECT_EQ(pause->textCostLife()->text(), "5");
  EXPECT_EQ(pause->textProgress()->text(), "3 / 12");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(pause->stars()[i]), i < 2);
  Click(pause->button("BtnAd"));
  EXPECT_TRUE(ui->IsViewActive("QuitConfirmView")) << "the advert button leaves the dialog open";
  // Using the advert button locks the others while the dialog stays open; the next Show has to
  // unlock them.
  EXPECT_FALSE(pause->button("BtnCancel")->interactable());
  // Each of these buttons closes the dialog, so every round needs its own Show.
  for (const char* b : {"BtnCancel", "BtnClose", "BtnConfirm"}) {
    pause->Show(0, 0);
    EXPECT_TRUE(pause->button(b)->interactable()) << "a new showing starts unlocked";
    Click(pause->button(b));
    EXPECT_FALSE(ui->IsViewActive("QuitConfirmView")) << b;
  }
  // The close button relays the same callback as the cancel button, hence two "cancel" entries for
  // three closing clicks.
  EXPECT_EQ(fired, (std::vector<std::string>{"ad", "cancel", "cancel", "back"}));
}

TEST_F(LevelDialogs, ContinueOfferMarksAndItsCloseRunsOnce) {
  auto* offer = View<Game::BuyToContinueView>();
  int closes = 0, ads = 0;
  offer->SetFree(false);
  offer->SetAdButtonEnable(false);
  // The 3 is the number of dragons left and fills the placeholder in the offer's text. The first
  // callback, for continuing, is left null on purpose for the check further down.
  offer->Show(
      3, nullptr, [&] { ++ads; }, [&] { ++closes; });
  EXPECT_TRUE(Active(offer->coinMark()));
  EXPECT_FALSE(Active(offer->freeMark()));
  EXPECT_TRUE(Active(offer->adGray()));
  EXPECT_FALSE(Active(offer->adLight()));
  EXPECT_EQ(offer->text()->text(), eng::Format(Game::Framework::I18n::GetValue("100015"), 3));
  offer->OnBtnAd();
  EXPECT_EQ(ads, 0) << "a grey advert button takes no taps";
  offer->OnBtnContinue();  // no continue callback: nothing happens, nothing locks
  EXPECT_TRUE(offer->btnClose()->interactable());
  Click(offer->btnClose());
  Click(offer->btnClose());
  // Calling the handler directly goes past any lock on the button, so the view itself has to
  // ignore a second close.
  offer->OnBtnClose();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(ui->IsViewActive("BuyToContinueView"));
  // Without dragons left the offer asks plainly.
  offer->SetFree(true);
  // Zero dragons selects a different text, one without a number, and the free mark replaces the
  // coin.
  offer->Show(0, nullptr, nullptr, nullptr);
  EXPECT_TRUE(Active(offer->freeMark()));
  EXPECT_EQ(offer->text()->text(), Game::Framework::I18n::GetValue(Game::BuyToContinueView::kNoDragonsKey));
}

TEST_F(LevelDialogs, WinBannerEndsAfterItsBeatUnlessHiddenFirst) {
  auto* banner = View<Game::WinEffectView>();
  int runs = 0;
  banner->Show([&] { ++runs; });
  Step(50);
  EXPECT_EQ(runs, 0);
  ASSERT_TRUE(StepUntil([&] { return runs > 0; }, 1));
  EXPECT_FALSE(ui->IsViewActive("WinEffectView"));
  banner->Show([&] { ++runs; });
  Step(10);
  // Hiding the banner 10 frames in, well before the beat is over, has to drop its callback: runs
  // stays at the 1 from the first showing.
  ui->Hide("WinEffectView");
  Step(120);
  EXPECT_EQ(runs, 1);
  EXPECT_NEAR(banner->transform()->localScale().x, 0.0f, 1.0f);
}

// The score counts up in steps of 4 % every 0.02 s and ends on the score; never above it.
TEST_F(LevelDialogs, ResultDialogCountsTheScoreUp) {
  auto* win = View<Game::WinView>();
  // 1000 gives whole steps of 40, 0 has nothing to count, and 7 has steps of 0.28, less than a
  // point, yet must still end on exactly 7.
  for (int score : {1000, 0, 7}) {
    SCOPED_TRACE(score);
    data->score = score;
    win->Show(nullptr, nullptr);
    // The text is read before any frame is stepped, so Show has to put up the first step, 40 of
    // 1000, by itself.
    std::vector<std::string> shown{win->textScore()->text()};
    // A frame of 1/60 s is shorter than the 0.02 s between steps, so no value is skipped. Counting
    // takes about half a second, and 60 frames leave room to see that it stops.
    for (int i = 0; i < 60; ++i) {
      Step();
      if (win->textScore()->text() != shown.back()) shown.push_back(win->textScore()->text());
    }
    EXPECT_EQ(shown.back(), std::to_string(score));
    for (const std::string& s : shown) EXPECT_LE(std::stoi(s), score);
    if (score == 1000) {
      ASSERT_GE(shown.size(), 3u);
      EXPECT_EQ(shown[0], "40");
      EXPECT_EQ(shown[1], "80");
      // 1000 in steps of 40 gives 25 different texts, from 40 to 1000.
      EXPECT_EQ(shown.size(), 25u);
    }
    win->Close();
  }
}

// Stars pop in 0.6 s apart, then the badge of a new best; three stars take the gold
// background. Closing mid-way stops what is left.
TEST_F(LevelDialogs, ResultDialogStarsBackgroundAndBadge) {
  auto* win = View<Game::WinView>();
  Game::LevelConfig& cfg = data->levelData;
  cfg.scoreLevel1 = 100;
  cfg.scoreLevel2 = 200;
  cfg.scoreLevel3 = 300;
  struct Case {
    int score, stars, background;
    bool record;
  };
  // Scores lie one point above a threshold, so the star count does not hang on how an equal score
  // is treated: 301 earns three stars and 101 earns one. The last case shows that the badge
  // depends on the record flag and not on stars.
  const Case cases[] = {{cfg.scoreLevel3 + 1, 3, 0, true}, {cfg.scoreLevel1 + 1, 1, 1, false}, {0, 0, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    data->score = c.score;
    data->newRecord = c.record;
    win->Show(nullptr, nullptr);
    EXPECT_EQ(win->background()->activeIndex(), c.background);
    // The badge comes after the stars, so it is hidden right after Show even for a new best.
    EXPECT_FALSE(Active(&win->newRecord()->gameObject().transform()));
    // Allows 0.6 s for each star and 0.5 s for the badge, plus two spare frames: one star waits 66
    // + 2 = 68 frames, no stars 32.
    Step(static_cast<int>((c.stars * 0.6f + 0.5f) * 60) + 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(win->stars()[i].image()->gameObject().activeSelf(), i < c.stars);
    EXPECT_EQ(win->newRecord()->gameObject().activeSelf(), c.record);
    // An earned star must have finished its pop at full size. With no stars its scale does not
    // matter, and the tolerance of 3 lets even 0 through.
    EXPECT_NEAR(win->stars()[0].image()->gameObject().transform().localScale().x, 1.0f, c.stars ? 1e-3f : 3.0f);
    win->Close();
  }
  data->score = cfg.scoreLevel3 + 1;
  win->Show(nullptr, nullptr);
  Step(45);  // the second star is on its way
  win->Close();
  EXPECT_FALSE(ui->IsViewActive("WinView"));
  // The third star was still due when the dialog closed, so it must stay hidden, and the particles
  // of the first must be off.
  EXPECT_FALSE(win->stars()[2].image()->gameObject().activeSelf());
  EXPECT_FALSE(Active(win->stars()[0].particleSystem()));
}

TEST_F(LevelDialogs, LoseDialogShowsTheBestStarsGoalAndLineUp) {
  auto* lose = View<Game::LoseView>();
  // The dialog takes its stars from the stored best of the level, so level 4 is given two here
  // while level 5 is expected to have none.
  Game::LevelData::instance()->GetLevelInfo(4).starCount = 2;
  struct Case {
    int level, stars;
  };
  for (Case c : {Case{4, 2}, Case{5, 0}}) {
    data->level = c.level;
    // Shown by name with no arguments, so the level has to be set in the game data beforehand.
    // Showing level 5 second also proves that the two stars of level 4 are cleared.
    ui->Show("LoseView");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(lose->stars()[i]), i < c.stars) << "level " << c.level;
    EXPECT_EQ(lose->textLevel()->text(), eng::Format(Game::Framework::I18n::GetValue("70002"), c.level));
    EXPECT_FALSE(lose->superEmitToggle()->isOn());
    ui->Hide("LoseView");
  }
}

}  // namespace
