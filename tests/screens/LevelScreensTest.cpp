// The in-level screen and the level start dialog on their real templates: what each
// operation shows, the cases a player meets, and the start button's switch.
#include <string>

#include "data/player/LevelData.h"
#include "framework/audio/AudioManager.h"
#include "play/LevelFixture.h"
#include "screens/level/GameView.h"
#include "screens/level/MenuView.h"
#include "screens/level/StartView.h"

namespace {

// A null pointer counts as inactive, so a template node that is absent reads as hidden and does
// not crash the test.
bool Active(eng::Transform* t) { return t && t->gameObject().activeSelf(); }
bool Active(eng::GameObject* g) { return g && g->activeSelf(); }

// Looks up the screen and its menu once the base fixture has built the level, so the order in
// SetUp matters. A failed ASSERT in SetUp makes gtest skip the test body, which is why the tests
// use view and menu without checking them.
class LevelScreens : public play_test::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    view = ui->GetView<Game::GameView>();
    ASSERT_NE(view, nullptr);
    menu = view->menuView();
    ASSERT_NE(menu, nullptr);
  }
  Game::GameView* view = nullptr;
  Game::MenuView* menu = nullptr;
};

TEST_F(LevelScreens, PassTypeShowsOneGoalIconAndALaterCallHidesTheFormer) {
  struct Case {
    int passType;
    // A pointer to member lets the table name the expected icon before any view is at hand;
    // view->*c.icon resolves it on the live screen.
    eng::Transform* Game::GameView::*icon;
  };
  // Type 7 has no icon of its own and falls to the dragon, as 0 does. The closing 1 repeats an
  // earlier type, to show that an icon once hidden comes back.
  const Case cases[] = {{1, &Game::GameView::m_clearIcon},
                        {2, &Game::GameView::m_bossIcon},
                        {0, &Game::GameView::m_dragonIcon},
                        {7, &Game::GameView::m_dragonIcon},
                        {1, &Game::GameView::m_clearIcon}};
  for (const Case& c : cases) {
    view->SetPassType(c.passType);
    // All three icons are compared with the expected one, so an icon left over from the previous
    // case fails as surely as a missing one.
    for (auto icon : {view->m_dragonIcon, view->m_clearIcon, view->m_bossIcon})
      EXPECT_EQ(Active(icon), icon == view->*c.icon) << "pass type " << c.passType << " icon " << icon->name();
  }
}

TEST_F(LevelScreens, GoalChangePulsesExceptForClearAllAndHideTurnsEffectsOff) {
  view->SetPassType(0);
  // The first argument is the goal type and the second the number to show: with type 1 the text
  // changes to 4 but the particle stays off, while type 0 below also plays the particle.
  view->LevelProcessCountChange(1, 4);
  EXPECT_EQ(view->m_textLevelProcessCount->text(), "4");
  EXPECT_FALSE(Active(view->m_dragonParticle)) << "clear-all progress plays no effect";
  view->LevelProcessCountChange(0, 5);
  EXPECT_EQ(view->m_textLevelProcessCount->text(), "5");
  EXPECT_TRUE(Active(view->m_dragonParticle));
  // A second change mid-pulse completes the first: the icon is back to its size at once.
  Step(3);
  view->LevelProcessCountChange(0, 6);
  EXPECT_NEAR(view->m_passIcon->localScale().x, 1.0f, 1e-4f);
  // A count of 2 lights the indexes 0 and 1, so index 2 is the first that must stay dark.
  view->SetStarCount(2);
  EXPECT_TRUE(Active(view->m_starParticle));
  EXPECT_TRUE(view->m_stars[1].lit());
  EXPECT_FALSE(view->m_stars[2].lit());
  // Hidden mid-effect, the screen does not keep the effects lit for the next level.
  ui->Hide("GameView");
  EXPECT_FALSE(Active(view->m_dragonParticle));
  EXPECT_FALSE(Active(view->m_starParticle));
}

TEST_F(LevelScreens, ScoreAndStarMarkers) {
  // The three arguments land in different places: 120 in the text, 0.25 on the progress bar as a
  // fraction, and 1 as the number of lit stars.
  view->SetScore(120, 0.25f, 1);
  EXPECT_EQ(view->m_textScore->text(), "120");
  EXPECT_FLOAT_EQ(view->m_imgStarProcess->value(), 0.25f);
  EXPECT_TRUE(view->m_stars[0].lit());
  EXPECT_FALSE(view->m_stars[1].lit());
  // The arguments are fractions of the bar's width, while the markers are placed from its middle.
  // So 0.5 gives an offset of 0 and 0.75 gives (0.75 - 0.5) * width, a quarter of the width to the
  // right.
  view->SetStarProcessPosition(0.5f, 0.75f);
  eng::Vector3 slider = view->m_starProcessRect->localPosition();
  float width = view->m_starProcessRect->rect().width;
  EXPECT_NEAR(view->GetStarPosition(0)->localPosition().x, slider.x, 1e-3f);
  EXPECT_NEAR(view->GetStarPosition(1)->localPosition().x, slider.x + width * 0.25f, 1e-3f);
  // The height does not depend on the fraction; both markers sit at -20.
  EXPECT_NEAR(view->GetStarPosition(0)->localPosition().y, -20.0f, 1e-3f);
  EXPECT_NEAR(view->GetStarPosition(1)->localPosition().y, -20.0f, 1e-3f);
}

TEST_F(LevelScreens, ResourceCellsShowCountsAndBonusShortened) {
  auto* data = Game::GameData::instance();
  // 12345 divided by 1000 is 12.345, which the first cell shows with one decimal as 12.3k. The
  // second cell gets nothing and shows a plain 0.
  data->AddGameRes(100000, 12345);
  menu->UpdateRes();
  // This is an ASSERT because the cells are indexed right after it.
  ASSERT_EQ(menu->resItems().size(), 5u);
  EXPECT_EQ(menu->resItems()[0].textCount()->text(), "12.3k");
  EXPECT_EQ(menu->resItems()[0].textAdd()->text(), "+0");
  EXPECT_EQ(menu->resItems()[1].textCount()->text(), "0");
}

// Before the level that introduces the chosen skill bubble it is locked, on that level it
// is free and unlimited, after it shows the stock against the table's maximum.
TEST_F(LevelScreens, SkillBubbleButtonLockedUnlimitedOrCounted) {
  struct Case {
    int level;
    bool lock, unlimited, count;
    // Null where the count is hidden, and then the text is not compared.
    const char* text;
  };
  // The levels lie below, on and above level 8, one for each state. In 3/20 the stock is 3 and the
  // maximum 20.
  const Case cases[] = {
      {3, true, false, false, nullptr}, {8, false, true, false, nullptr}, {9, false, false, true, "3/20"}};
  auto* data = Game::GameData::instance();
  data->bubbleSkillId = 1;  // the bomb, introduced on level 8
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    data->level = c.level;
    menu->UpdateSkillBubble();
    EXPECT_EQ(Active(menu->skillButton().objLock()), c.lock);
    EXPECT_EQ(Active(menu->skillButton().objUnLimit()), c.unlimited);
    EXPECT_EQ(Active(&menu->skillButton().textCount()->gameObject()), c.count);
    if (c.text) {
      EXPECT_EQ(menu->skillButton().textCount()->text(), c.text);
    }
  }
  // Starting from -1 tells a callback that never ran apart from one that passed the id 1. The
  // click comes after the loop, with the level at 9 and the button therefore unlocked.
  int chosen = -1;
  menu->OnSkillBubbleChoose = [&](int id) { chosen = id; };
  menu->OnBubbleSkillClick();
  EXPECT_EQ(chosen, 1);
}

TEST_F(LevelScreens, SoundTogglesFollowTheStoredVolumes) {
  auto* audio = Game::Framework::AudioManager::instance();
  // The two volumes are always opposite: at v = 0 effects are silent and music is full, at v = 1
  // the reverse. Toggles wired to the wrong volume would fail in both passes.
  for (float v : {0.0f, 1.0f}) {
    audio->SetVolumeSfx(v);
    audio->SetVolumeBgm(1 - v);
    menu->InitAudio();
    EXPECT_EQ(menu->audioToggle()->isOn(), v >= 1);
    EXPECT_EQ(menu->musicToggle()->isOn(), v < 1);
  }
}

class StartDialog : public play_test::LevelFixture {
 protected:
  // The level is set before the dialog is shown, since the dialog fills itself from the current
  // level. Callers check the returned view for null.
  Game::StartView* Open(int level) {
    Game::GameData::instance()->level = level;
    ui->Show("StartView");
    // The view may take many frames to open. The limit of 2000 ends the wait if it never does, and
    // the 20 steps after it let the opened dialog settle.
    for (int i = 0; i < 2000 && !ui->IsViewActive("StartView"); ++i) Step();
    Step(20);
    return ui->GetView<Game::StartView>();
  }
};

TEST_F(StartDialog, ShowsLevelStarsGoalAndLineUp) {
  struct Case {
    int level, stars;
    const char* goal;
  };
  // Level 1 clears the board, level 30 saves the dragons.
  const Case cases[] = {{1, 0, "300001"}, {30, 3, "300002"}};
  auto* pets = Game::PetData::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // GetLevelInfo hands out the stored record by reference, so this write is what the dialog
    // reads.
    Game::LevelData::instance()->GetLevelInfo(c.level).starCount = c.stars;
    auto& fight = pets->GetPetFightList();
    // The condition groups as (stars == 3 || i != 2). With 3 stars every slot gets a pet, 100 + i;
    // with 0 stars slot 2 gets 0 and stays empty, giving 100, 101, 0, 103 and so on.
    for (size_t i = 0; i < fight.size(); ++i) fight[i] = c.stars == 3 || i != 2 ? 100 + static_cast<int>(i) : 0;
    Game::StartView* start = Open(c.level);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->textLevel()->text(), "70002");  // the key: no language table in tests
    EXPECT_EQ(start->textCondition()->text(), c.goal);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(start->stars()[i]), i < c.stars);
    ASSERT_EQ(start->petFightIcons().size(), 5u);
    // An empty slot keeps its icon at half opacity. Slot 0 is filled in both cases and serves as
    // the control.
    EXPECT_FLOAT_EQ(start->petFightIcons()[2]->color().a, c.stars == 3 ? 1.0f : 0.5f);
    EXPECT_FLOAT_EQ(start->petFightIcons()[0]->color().a, 1.0f);
    EXPECT_EQ(start->superEmitToggle()->isOn(), c.stars == 3);
    // Hidden before the next case; otherwise the wait in Open would find the dialog active at once
    // and the test could read the former level.
    ui->Hide("StartView");
  }
}

TEST_F(StartDialog, StartLeavesTheEditorModeAndLoadsTheLevel) {
  Game::GameData::instance()->isEditorModel = true;
  Game::StartView* start = Open(4);
  ASSERT_NE(start, nullptr);
  start->OnBtnStartClick();
  EXPECT_FALSE(ui->IsViewActive("StartView"));
  EXPECT_FALSE(Game::GameData::instance()->isEditorModel);
  // One click must cause one switch. The size is asserted first because the entry is read next.
  ASSERT_EQ(switches.size(), 1u);
  EXPECT_EQ(switches[0], "Game<Hall");
}

}  // namespace
