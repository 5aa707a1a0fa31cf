// Skill bubbles in a level on the real scene and views: loading one from the stock, firing
// it, taking it back, the free introduction level, a restart or exit with one loaded, the
// exchange screen for an empty stock, and the editor's test stock.
#include "data/config/BubbleSkillConfigItem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/event/Bundle.h"
#include "play/LevelFixture.h"
#include "screens/hall/InfoView.h"
#include "screens/level/CancelPropsView.h"
#include "screens/level/GameView.h"
#include "screens/level/MenuView.h"

namespace {

constexpr int kBomb = 1;       // skill id
constexpr int kBombType = 22;  // its bubble
constexpr int kBombLevel = 8;  // the level that brings it, free there
constexpr int kLaterLevel = 9;

class SkillBubbles : public play_test::LevelFixture {
 protected:
  eng::Vector2 AimUp() const { return ScreenOf({0.05f, 2.0f, 0}); }
  Game::GameData* data() { return Game::GameData::instance(); }
  int Stock() { return data()->GetBubbleSkillCount(kBomb); }
  bool BarShown() { return ui->IsViewActive("CancelPropsView"); }
  bool Loaded() { return launcher().m_isCurrentItem; }
  Game::MenuView* menu() { return system->menuView(); }
  void WaitUnlocked() {
    ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 20));
  }
  // The player's tap on the in-level skill button.
  void TapSkillButton() { menu()->OnBubbleSkillClick(); }

  void SetUp() override {
    LevelFixture::SetUp();
    data()->bubbleSkillId = kBomb;
  }
};

TEST_F(SkillBubbles, ChoosingDuringATurnDoesNothingAndAfterItTakesOneFromTheStock) {
  Play(kLaterLevel);
  DragTo(AimUp());
  ASSERT_FALSE(system->isControllable()) << "the colour shot did not fire";
  TapSkillButton();
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(Stock(), 3);
  EXPECT_FALSE(BarShown());
  WaitUnlocked();
  int shots = launcher().GetLeftEmitCount();

  TapSkillButton();
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(launcher().GetCurrentEmitBubble()->m_bubbleType, kBombType);
  EXPECT_EQ(Stock(), 2);
  EXPECT_TRUE(BarShown());
  auto* bar = ui->GetView<Game::CancelPropsView>();
  EXPECT_TRUE(bar->textSign(0)->gameObject().activeSelf());
  EXPECT_FALSE(bar->textSign(1)->gameObject().activeSelf());
  EXPECT_TRUE(menu()->skillButton().inUse());
  TapSkillButton();  // one skill bubble at a time
  EXPECT_EQ(Stock(), 2);

  DragTo(AimUp());
  ASSERT_FALSE(system->isControllable()) << "the bomb did not fire";
  EXPECT_FALSE(BarShown());
  EXPECT_FALSE(menu()->skillButton().inUse());
  WaitUnlocked();
  EXPECT_EQ(launcher().GetLeftEmitCount(), shots) << "a skill bubble costs no shot";
  EXPECT_EQ(Stock(), 2) << "a fired skill bubble is not refunded";
}

// Taken back through the bar, by a restart or by leaving the level, a loaded skill bubble
// returns to the stock, except on the level that brings it, where it never left it.
TEST_F(SkillBubbles, TakenBackRestartedOrLeftItReturnsToTheStockExceptWhereItIsFree) {
  enum class How { Cancel, Restart, Leave };
  struct Case {
    int level;
    How how;
  };
  const Case cases[] = {{kLaterLevel, How::Cancel}, {kLaterLevel, How::Restart}, {kLaterLevel, How::Leave},
                        {kBombLevel, How::Cancel},  {kBombLevel, How::Restart},  {kBombLevel, How::Leave}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " way " << static_cast<int>(c.how));
    data()->GetBubbleSkill(kBomb)->count = 3;
    Play(c.level);
    TapSkillButton();
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(Stock(), c.level == kBombLevel ? 3 : 2);
    if (c.how == How::Cancel) ui->GetView<Game::CancelPropsView>()->OnCancel();
    if (c.how == How::Restart) system->RestartGame();
    if (c.how == How::Leave) system->Deactivate();
    EXPECT_EQ(Stock(), 3);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(menu()->skillButton().inUse());
    if (c.how == How::Restart) {
      WaitUnlocked();
      EXPECT_FALSE(Loaded());
      EXPECT_EQ(Stock(), 3) << "refunded twice";
    }
    system->Deactivate();
    system->UnLoad();
    system.reset();
    EXPECT_EQ(Stock(), 3) << "refunded twice";
  }
}

TEST_F(SkillBubbles, EmptyStockOpensTheExchangeAndItsCloseBringsTheHeadUpPanelBack) {
  data()->GetBubbleSkill(kBomb)->count = 0;
  data()->inFight = true;
  Play(kLaterLevel);
  auto* info = ui->GetView<Game::InfoView>("InfoView");
  if (!info) {
    ui->LoadView("InfoView");
    info = ui->GetView<Game::InfoView>("InfoView");
  }
  ASSERT_NE(info, nullptr);
  size_t depth = info->stackDepth();
  auto ids = info->currentShowIds();

  TapSkillButton();
  EXPECT_FALSE(Loaded());
  ASSERT_TRUE(StepUntil([&] { return ui->IsViewActive("BubbleExchangeView"); }, 2));
  EXPECT_EQ(ui->FindView("BubbleExchangeView")->bundle->intValue, kBomb);
  EXPECT_FALSE(system->gameView()->m_infoView->gameObject().activeSelf());
  EXPECT_TRUE(ui->IsViewActive("InfoView"));
  Step(2);
  EXPECT_EQ(info->stackDepth(), depth + 1);
  ui->Hide("BubbleExchangeView");
  Step(2);
  EXPECT_TRUE(system->gameView()->m_infoView->gameObject().activeSelf());
  EXPECT_FALSE(ui->IsViewActive("InfoView"));
  EXPECT_EQ(info->stackDepth(), depth) << "the bar kept a level of the exchange screen";
  EXPECT_EQ(info->currentShowIds(), ids);

  // The list opened from the in-level menu leaves the bar as it found it too.
  menu()->OnSkillClick();
  ASSERT_TRUE(StepUntil([&] { return ui->IsViewActive("BubbleSkillView"); }, 2));
  Step(2);
  EXPECT_EQ(info->stackDepth(), depth + 1);
  ui->Hide("BubbleSkillView");
  Step(2);
  EXPECT_EQ(info->stackDepth(), depth) << "the bar kept a level of the skill list";
  EXPECT_EQ(info->currentShowIds(), ids);
  EXPECT_FALSE(ui->IsViewActive("InfoView"));
}

// Test play from the editor draws skill bubbles from a test stock that fills up again;
// the player's stock, in memory and stored, never changes.
TEST_F(SkillBubbles, EditorTestPlayUsesARefilledTestStockAndNeverThePlayers) {
  data()->GetBubbleSkill(kBomb)->count = 0;
  data()->Save();
  std::string stored = eng::PlayerPrefs::GetString("m_BubbleSkillList", "");
  data()->isEditorModel = true;
  Play(kLaterLevel);
  const int cap = data()->GetBubbleSkillCfg(kBombType)->Max();
  for (int shot = 1; shot <= 2; ++shot) {
    TapSkillButton();
    ASSERT_TRUE(Loaded()) << "the test stock ran dry";
    EXPECT_EQ(Stock(), cap - shot);
    DragTo(AimUp());
    WaitUnlocked();
  }
  data()->GetBubbleSkill(kBomb)->count = 0;  // the test stock emptied: it fills again
  TapSkillButton();
  EXPECT_TRUE(Loaded());
  EXPECT_FALSE(ui->IsViewActive("BubbleExchangeView"));
  system->RestartGame();
  data()->isEditorModel = false;
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(eng::PlayerPrefs::GetString("m_BubbleSkillList", ""), stored);
}

}  // namespace
