// The end of a level on the real scene, views and advert facades, with the test fake as
// the native side: the win's payout and record, the continue offer and its answers, the
// pause menu, the lose dialog, the interstitial rule, the advert reloads, and what a test
// play from the level editor leaves alone.
#include <atomic>
#include <functional>
#include <stdexcept>

#include "data/player/LevelData.h"
#include "engine/audio/AudioSource.h"
#include "engine/native/FakeNativeSide.h"
#include "engine/native/JavaBridge.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "framework/audio/AudioManager.h"
#include "play/LevelFixture.h"
#include "screens/level/BuyToContinueView.h"
#include "screens/level/LoseView.h"
#include "screens/level/QuitConfirmView.h"
#include "screens/level/WinView.h"
#include "services/ad/AdsInterstitial.h"
#include "services/ad/AdsRewarded.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/GameAnalyticsClient.h"

namespace {

using Game::GameSystem;

constexpr const char* kAd = "com.orlenwick.ad.AdManager";
constexpr const char* kRewardedListener = "com.orlenwick.ad.IAdRewardedListener";
constexpr const char* kInterstitialListener = "com.orlenwick.ad.IAdInterstitialListener";

void Click(eng::Button* b) {
  eng::PointerEventData e;
  b->OnPointerClick(e);
}

class LevelOutcomeTest : public play_test::LevelFixture {
 protected:
  void SetUp() override {
    eng::JavaBridge::SetNativeSide(fake);
    // Adverts load when asked and stay loaded until shown, as the network does.
    for (const char* kind : {"Rewarded", "Interstitial"}) {
      std::string k = kind;
      fake->SetAnswer(kAd, "is" + k + "Loaded",
                      [this, k](const eng::NativeCall&) { return eng::JavaValue(Loaded(k).load()); });
      fake->SetAnswer(kAd, "show" + k, [this, k](const eng::NativeCall&) {
        Loaded(k) = false;
        return eng::JavaValue{};
      });
    }
    LevelFixture::SetUp();
    // The screens the level's end opens, loaded ahead as the hall has them.
    const std::vector<std::string> more = {"ShopDiamondView", "ShopSaleView", "InfoView"};
    ui->LoadViewsAsync(more);
    for (int i = 0; i < 5000 && !(ui->FindView(more[0]) && ui->FindView(more[1]) && ui->FindView(more[2])); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    data = Game::GameData::instance();
    user = Game::UserData::instance();
    levels = Game::LevelData::instance();
  }
  void TearDown() override {
    fake->WaitForReports();
    LevelFixture::TearDown();
    eng::JavaBridge::SetNativeSide(nullptr);
    Game::GameAnalytics::SetClient(nullptr);
  }

  std::atomic<bool>& Loaded(const std::string& kind) {
    return kind == "Rewarded" ? rewardedLoaded : interstitialLoaded;
  }

  // A report of the native side, delivered on the main thread a frame later.
  void Report(const char* listener, const std::string& method) {
    fake->ReportLater(fake->LastProxy(listener), method);
    fake->WaitForReports();
    Step(2);
  }
  void RewardedReady() {
    rewardedLoaded = true;
    Report(kRewardedListener, "onRewardedAdLoaded");
  }
  void WatchRewarded(bool toTheEnd) {
    if (toTheEnd) Report(kRewardedListener, "onUserEarnedReward");
    Report(kRewardedListener, "onRewardedAdClosed");
  }
  int CallCount(const std::string& method) const { return static_cast<int>(fake->CallsTo(kAd, method).size()); }

  eng::Vector2 AimUp() const { return ScreenOf({0.05f, 2.0f, 0}); }
  // The first shot of the level (it charges), then the turn plays out.
  void FirstShot() {
    DragTo(AimUp());
    ASSERT_TRUE(data->hasEmitted);
    ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 20));
  }
  void OutOfShots() {
    system->OnNoEmitBubbles();
    ASSERT_TRUE(StepUntil([&] { return ui->IsViewActive("BuyToContinueView"); }, 2));
    Step(20);  // the dialog has popped in
  }
  // Wins with score at the given number of stars (just above the threshold).
  void WinWithStars(int stars) {
    const Game::LevelConfig& cfg = data->levelData;
    int thresholds[] = {0, cfg.scoreLevel1, cfg.scoreLevel2, cfg.scoreLevel3};
    data->score = stars == 0 ? 0 : thresholds[stars] + 1;
    system->OnGamePass();
    ASSERT_TRUE(StepUntil([&] { return ui->IsViewActive("WinView"); }, 3));
  }

  Game::BuyToContinueView* Offer() const { return ui->GetView<Game::BuyToContinueView>(); }
  Game::WinView* Win() const { return ui->GetView<Game::WinView>(); }
  Game::QuitConfirmView* Pause() const { return ui->GetView<Game::QuitConfirmView>(); }
  Game::LevelInfo& Record(int level) const { return levels->GetLevelInfo(level); }

  std::shared_ptr<eng::FakeNativeSide> fake = std::make_shared<eng::FakeNativeSide>();
  std::atomic<bool> rewardedLoaded{false};
  std::atomic<bool> interstitialLoaded{false};
  Game::GameData* data = nullptr;
  Game::UserData* user = nullptr;
  Game::LevelData* levels = nullptr;
};

// ---- the win ----

// What a win pays and records. Lives come back unless lives were infinite at the first
// shot (whatever the flag says at the win); the newest level opens the next; a better
// score is a new record and adds the new stars to the total; a lower-star win still
// replaces the gift.
TEST_F(LevelOutcomeTest, WinPaysOutAndRecordsTheBestResult) {
  struct Case {
    const char* name;
    int currentLevel;
    bool infiniteAtShot, infiniteAtWin;
    int storedScore, storedStars, storedGift, stars;
    int currentAfter, lifeDelta, starTotalDelta, giftAfter;
    bool record, passCurrentLast;
  };
  const Case cases[] = {
      {"newest level, first win", 1, false, false, 0, 0, 0, 2, 2, -5 + 2, 2, 400002, true, true},
      {"three stars give five lives", 1, false, false, 0, 0, 0, 3, 2, -5 + 5, 3, 400003, true, true},
      {"an older level, better", 7, false, false, 10, 1, 0, 3, 7, -5 + 5, 2, 400003, true, false},
      {"lower score: no record, the gift still follows", 7, false, false, 999999, 3, 400003, 1, 7, -5 + 2, 0, 400001,
       false, false},
      {"infinite at the first shot, cleared before the win", 7, true, false, 0, 0, 0, 1, 7, 0, 1, 400001, true, false},
      {"finite at the first shot, infinite at the win", 7, false, true, 0, 0, 0, 1, 7, -5 + 2, 1, 400001, true, false},
  };
  Play(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    levels->currentLevel = c.currentLevel;
    Game::LevelInfo& info = Record(1);
    info = {};
    info.level = 1;
    info.score = c.storedScore;
    info.starCount = c.storedStars;
    info.gift = c.storedGift;
    user->starCount = 10;
    system->RestartGame();
    ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
    user->life = 30;
    user->infiniteLife = c.infiniteAtShot;
    FirstShot();
    user->infiniteLife = c.infiniteAtWin;
    int adScore = eng::PlayerPrefs::GetInt(GameSystem::KEY_AD_SCORE, 0);
    WinWithStars(c.stars);
    EXPECT_EQ(levels->currentLevel.value(), c.currentAfter);
    EXPECT_EQ(user->life.value(), 30 + c.lifeDelta);
    EXPECT_EQ(Win()->textLife()->text(), "+" + std::to_string(c.infiniteAtShot ? 0 : c.lifeDelta + 5))
        << "the dialog shows the lives given back";
    EXPECT_EQ(user->starCount.value(), 10 + c.starTotalDelta);
    EXPECT_EQ(info.gift, c.giftAfter);
    EXPECT_TRUE(info.isPass);
    EXPECT_EQ(data->newRecord, c.record);
    EXPECT_EQ(info.score, c.record ? data->score : c.storedScore);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(GameSystem::KEY_AD_SCORE, 0), adScore + 50);
    // Stored, not only in memory.
    int score = info.score;
    Game::LevelData::ResetInstance();
    levels = Game::LevelData::instance();
    EXPECT_EQ(Record(1).score, score);
    // The next button leads back to the map with the flags it reads.
    switches.clear();
    Click(Win()->btnConfirm());
    Step(2);
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0], "Hall<Game");
    EXPECT_TRUE(data->isWin);
    EXPECT_EQ(data->isPassCurrentLast, c.passCurrentLast);
    EXPECT_FALSE(ui->IsViewActive("WinView"));
  }
}

TEST_F(LevelOutcomeTest, WinningTheLastLevelKeepsItTheCurrentOne) {
  Play(1);
  FirstShot();
  data->level = 280;
  levels->currentLevel = 280;
  WinWithStars(1);
  EXPECT_EQ(levels->currentLevel.value(), 280);
  Click(Win()->btnConfirm());
  Step(2);
  EXPECT_TRUE(data->isPassCurrentLast);
}

// The result dialog's next and close both lead out; however many taps arrive before the
// module changes, the level is left once.
TEST_F(LevelOutcomeTest, DoubleTapsOnTheWinDialogLeaveOnce) {
  Play(1);
  FirstShot();
  WinWithStars(2);
  Click(Win()->btnConfirm());
  Click(Win()->btnConfirm());
  Click(Win()->btnClose());
  Step(3);
  EXPECT_EQ(switches.size(), 1u);
}

class ThrowingAnalytics : public Game::GameAnalyticsClient {
 public:
  void StartLevel(const std::string&) override {}
  void FinishLevel(const std::string&) override { throw std::runtime_error("no network"); }
  void FailLevel(const std::string&) override { throw std::runtime_error("no network"); }
  void SetPlayerLevel(int) override { throw std::runtime_error("no network"); }
  void Use(const std::string&, int, int) override {}
  void Buy(const std::string&, int, int) override {}
  void LogEvent(const std::string&, const std::string&) override {}
};

TEST_F(LevelOutcomeTest, AnalyticsThatThrowsStillRecordsTheWin) {
  Play(1);
  FirstShot();
  Game::GameAnalytics::SetClient(std::make_unique<ThrowingAnalytics>());
  WinWithStars(3);
  EXPECT_TRUE(Record(1).isPass);
  EXPECT_EQ(Record(1).starCount, 3);
  EXPECT_EQ(levels->currentLevel.value(), 2);
  EXPECT_TRUE(log.Contains("analytics finishLevel failed"));
}

// ---- the continue offer ----

TEST_F(LevelOutcomeTest, FirstOfferIsFreeOnceThenCostsFiftyDiamonds) {
  Play(1);
  FirstShot();
  user->diamond = 50;
  OutOfShots();
  EXPECT_TRUE(Offer()->freeMark()->gameObject().activeSelf());
  EXPECT_EQ(eng::PlayerPrefs::GetInt(GameSystem::KEY_FIRST_CONTINUE_SHOW, 0), 1);
  // Declined: the next offer is paid all the same.
  Click(Offer()->btnClose());
  ASSERT_TRUE(StepUntil([&] { return ui->IsViewActive("LoseView"); }, 2));
  system->RestartGame();
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
  OutOfShots();
  EXPECT_TRUE(Offer()->coinMark()->gameObject().activeSelf());
  int shots = launcher().GetLeftEmitCount();
  // Exactly 50 is enough; a second tap before the dialog goes pays nothing more.
  Click(Offer()->btnContinue());
  Click(Offer()->btnContinue());
  EXPECT_EQ(user->diamond.value(), 0);
  EXPECT_EQ(launcher().GetLeftEmitCount(), shots + 5);
  EXPECT_FALSE(ui->IsViewActive("BuyToContinueView"));
  EXPECT_TRUE(system->isControllable());
  EXPECT_FALSE(ui->IsViewActive("InfoView"));
}

// Too few diamonds opens the diamond page over the offer and takes nothing; diamonds bought
// there (the page's grant stands in for a purchase) pay on the same, still live, button.
TEST_F(LevelOutcomeTest, BuyingDiamondsFromTheOfferLeavesItUsable) {
  eng::PlayerPrefs::SetInt(GameSystem::KEY_FIRST_CONTINUE_SHOW, 1);
  Play(1);
  FirstShot();
  user->diamond = 10;
  OutOfShots();
  Click(Offer()->btnContinue());
  Step(2);
  ASSERT_TRUE(ui->IsViewActive("ShopDiamondView"));
  auto* shop = ui->FindView("ShopDiamondView");
  ASSERT_TRUE(shop->bundle);
  EXPECT_EQ(shop->bundle->stringValue, "diamond");
  EXPECT_TRUE(shop->bundle->boolValue);
  EXPECT_EQ(user->diamond.value(), 10);
  EXPECT_TRUE(ui->IsViewActive("BuyToContinueView"));
  EXPECT_TRUE(Offer()->btnContinue()->interactable());
  EXPECT_TRUE(Offer()->btnClose()->interactable());
  user->addRes(100002, 100, false, {});
  ui->Hide("ShopDiamondView");
  int shots = launcher().GetLeftEmitCount();
  Click(Offer()->btnContinue());
  EXPECT_EQ(user->diamond.value(), 60);
  EXPECT_EQ(launcher().GetLeftEmitCount(), shots + 5);
  EXPECT_FALSE(ui->IsViewActive("BuyToContinueView"));
}

// The advert continue: the button follows whether an advert is loaded; a double tap shows
// one advert; watched to the end it gives three shots; every close loads the next, so a
// second continue in the level finds one ready; closed early it leaves the offer usable
// with the advert button off until another loads.
TEST_F(LevelOutcomeTest, AdvertContinueShowsOnceAndReloadsAfterEveryClose) {
  eng::PlayerPrefs::SetInt(GameSystem::KEY_FIRST_CONTINUE_SHOW, 1);
  Play(1);
  FirstShot();
  RewardedReady();
  OutOfShots();
  ASSERT_TRUE(Offer()->adButtonEnabled());
  EXPECT_TRUE(Offer()->adLight()->gameObject().activeSelf());
  int shots = launcher().GetLeftEmitCount();
  int loads = CallCount("loadRewarded");
  Click(Offer()->btnAd());
  Click(Offer()->btnAd());
  Click(Offer()->btnContinue());
  EXPECT_EQ(CallCount("showRewarded"), 1);
  WatchRewarded(true);
  EXPECT_EQ(launcher().GetLeftEmitCount(), shots + 3);
  EXPECT_FALSE(ui->IsViewActive("BuyToContinueView"));
  EXPECT_EQ(CallCount("loadRewarded"), loads + 1) << "a rewarded close did not start the next load";

  RewardedReady();
  OutOfShots();
  EXPECT_TRUE(Offer()->adButtonEnabled()) << "the second offer found no advert";
  Click(Offer()->btnAd());
  WatchRewarded(false);
  EXPECT_TRUE(ui->IsViewActive("BuyToContinueView"));
  EXPECT_FALSE(Offer()->adButtonEnabled());
  EXPECT_TRUE(Offer()->adGray()->gameObject().activeSelf());
  EXPECT_TRUE(Offer()->btnContinue()->interactable());
  EXPECT_FALSE(Offer()->btnAd()->interactable());
  EXPECT_EQ(CallCount("loadRewarded"), loads + 2);
  RewardedReady();
  EXPECT_TRUE(Offer()->btnAd()->interactable());
}

// ---- the pause menu and the lose dialog ----

TEST_F(LevelOutcomeTest, BackKeyOnThePauseDialogResumesTheMusic) {
  auto* audio = Game::Framework::AudioManager::instance();
  audio->LoadAudioClip("Audio/game/musicNei", "Audio/game/musicNei");
  Play(1);
  FirstShot();
  ASSERT_TRUE(audio->bgmSource()->isPlaying());
  BackKey();
  Step(3);
  ASSERT_TRUE(ui->IsViewActive("QuitConfirmView"));
  EXPECT_FALSE(audio->bgmSource()->isPlaying());
  BackKey();
  Step(3);
  EXPECT_FALSE(ui->IsViewActive("QuitConfirmView"));
  EXPECT_TRUE(audio->bgmSource()->isPlaying());
  EXPECT_TRUE(switches.empty());
}

// The pause dialog's advert restart: a double tap shows one advert and the dialog stays,
// locked; closed early, it is usable again; watched, the level restarts without the life
// cost of its next first shot (with the lives back after a win, as any level).
TEST_F(LevelOutcomeTest, AdvertRestartShowsOnceAndTheNextFirstShotIsFree) {
  Play(1);
  FirstShot();
  RewardedReady();
  system->OnBack();
  Step(20);
  Click(Pause()->button("BtnAd"));
  Click(Pause()->button("BtnAd"));
  Click(Pause()->button("BtnConfirm"));
  EXPECT_EQ(CallCount("showRewarded"), 1);
  EXPECT_TRUE(ui->IsViewActive("QuitConfirmView"));
  EXPECT_TRUE(switches.empty());
  WatchRewarded(false);
  EXPECT_TRUE(ui->IsViewActive("QuitConfirmView"));
  EXPECT_TRUE(Pause()->button("BtnAd")->interactable());
  RewardedReady();
  Click(Pause()->button("BtnAd"));
  WatchRewarded(true);
  EXPECT_FALSE(ui->IsViewActive("QuitConfirmView"));
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
  user->life = 12;
  FirstShot();
  EXPECT_EQ(user->life.value(), 12);
  WinWithStars(1);
  EXPECT_EQ(user->life.value(), 14);
}

// Restart and retry need the lives a level costs, or infinite lives: otherwise the sale
// shop and a toast, and the dialog stays.
TEST_F(LevelOutcomeTest, RestartAndRetryNeedLivesUnlessInfinite) {
  struct Case {
    int life;
    bool infinite, allowed;
  };
  const Case cases[] = {{5, false, true}, {4, false, false}, {0, true, true}};
  Play(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "life " << c.life << " infinite " << c.infinite);
    for (bool lose : {false, true}) {
      SCOPED_TRACE(lose ? "lose dialog" : "pause dialog");
      system->RestartGame();
      ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
      ui->Hide("ShopSaleView");
      FirstShot();
      user->life = c.life;
      user->infiniteLife = c.infinite;
      events.lines.clear();
      if (lose) {
        system->OnGameOver();
        Step(20);
        ui->GetView<Game::LoseView>()->OnBtnStart();
      } else {
        system->OnBack();
        Step(20);
        Click(Pause()->button("BtnReset"));
      }
      Step(2);
      const char* dialog = lose ? "LoseView" : "QuitConfirmView";
      EXPECT_EQ(ui->IsViewActive(dialog), !c.allowed);
      EXPECT_EQ(ui->IsViewActive("ShopSaleView"), !c.allowed);
      EXPECT_EQ(data->hasEmitted, !c.allowed) << "the level did not restart";
      if (!c.allowed) {
        EXPECT_EQ(events.lines.back(), "toast 30004");
        ui->Hide(dialog);
      }
    }
  }
}

TEST_F(LevelOutcomeTest, PauseBeforeTheFirstShotLeavesAtOnceAndQuitLeavesWithoutAnInterstitial) {
  Play(1);
  user->life = 30;
  system->OnBack();
  Step(2);
  ASSERT_EQ(switches.size(), 1u);
  EXPECT_FALSE(ui->IsViewActive("QuitConfirmView"));
  EXPECT_EQ(user->life.value(), 30);
  EXPECT_FALSE(data->isWin);

  switches.clear();
  system->RestartGame();
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
  FirstShot();
  eng::PlayerPrefs::SetInt(GameSystem::KEY_AD_SCORE, 500);
  data->level = 20;
  interstitialLoaded = true;
  system->OnBack();
  Step(20);
  Click(Pause()->button("BtnConfirm"));
  Step(2);
  EXPECT_EQ(switches.size(), 1u);
  EXPECT_EQ(CallCount("showInterstitial"), 0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt(GameSystem::KEY_AD_SCORE, 0), 500);
}

// ---- the interstitial ----

// Due when the newest level 15 is won, or from level 15 on once the advert score reaches
// 100; a due interstitial resets the score, also when it is skipped (adverts removed or
// none loaded); the callback runs once in every case.
TEST_F(LevelOutcomeTest, InterstitialRule) {
  struct Case {
    int level;
    bool passCurrentLast;
    int score;
    bool adRemoved, loaded;
    bool shown;
    int scoreAfter;
  };
  const Case cases[] = {
      {14, true, 200, false, true, false, 200}, {15, true, 0, false, true, true, 0},
      {20, false, 100, false, true, true, 0},   {20, false, 99, false, true, false, 99},
      {15, false, 0, false, true, false, 0},    {20, false, 150, true, true, false, 0},
      {20, false, 150, false, false, false, 0},
  };
  Play(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " score " << c.score);
    data->level = c.level;
    user->isAdRemove = c.adRemoved;
    interstitialLoaded = c.loaded;
    eng::PlayerPrefs::SetInt(GameSystem::KEY_AD_SCORE, c.score);
    int shows = CallCount("showInterstitial");
    int runs = 0;
    system->CheckPlayInterstitial(c.passCurrentLast, eng::Action<>([&] { ++runs; }));
    EXPECT_EQ(CallCount("showInterstitial") - shows, c.shown ? 1 : 0);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(GameSystem::KEY_AD_SCORE, 0), c.scoreAfter);
    EXPECT_FALSE(eng::PlayerPrefs::GetString(GameSystem::KEY_INTERSTITIAL_AD_TIME).empty());
    if (c.shown) {
      EXPECT_EQ(runs, 0) << "ran before the interstitial closed";
      Report(kInterstitialListener, "onAdClosed");
    }
    EXPECT_EQ(runs, 1);
  }
}

// An interstitial that never reports its close ends by the facade's time-out: the win
// leads on, once, and a close that arrives afterwards changes nothing.
TEST_F(LevelOutcomeTest, InterstitialThatNeverClosesLetsTheFlowOnOnce) {
  Play(1);
  FirstShot();
  GameSystem::InterstitialFacade()->closeTimeout = 1;
  data->level = 20;
  eng::PlayerPrefs::SetInt(GameSystem::KEY_AD_SCORE, 100);
  interstitialLoaded = true;
  WinWithStars(1);
  Click(Win()->btnConfirm());
  Step(3);
  EXPECT_EQ(CallCount("showInterstitial"), 1);
  EXPECT_TRUE(switches.empty());
  ASSERT_TRUE(StepUntil([&] { return !switches.empty(); }, 3));
  Report(kInterstitialListener, "onAdClosed");
  system->OnAdInterstitialClosed();
  Step(3);
  EXPECT_EQ(switches.size(), 1u);
  EXPECT_FALSE(system->hasInterstitialCallback());
}

// ---- advert loads ----

// Every failed load of a unit retries 3 s later; after six retries in a row the next
// failure ends the chain with the count back at 0.
TEST_F(LevelOutcomeTest, FailedLoadsRetrySixTimesThenStop) {
  Play(1);
  const struct {
    const char* listener;
    const char* load;
    const char* failed;
    std::function<int()> count;
  } units[] = {
      {kRewardedListener, "loadRewarded", "onRewardedAdFailedToLoad", [&] { return system->loadAdVideoCount(); }},
      {kInterstitialListener, "loadInterstitial", "onAdFailedToLoad",
       [&] { return system->loadAdInterstitialCount(); }}};
  for (const auto& u : units) {
    SCOPED_TRACE(u.load);
    int loads = CallCount(u.load);
    for (int i = 0; i < 7; ++i) {
      Report(u.listener, u.failed);
      Step(static_cast<int>(GameSystem::kAdReloadSeconds * 60) + 2);
    }
    EXPECT_EQ(CallCount(u.load) - loads, 6);
    EXPECT_EQ(u.count(), 0);
  }
}

// Leaving the level takes back exactly what it gave the facades: its close handler of a
// showing advert too, so a late close reaches nobody; other owners' handlers stay.
TEST_F(LevelOutcomeTest, LeavingTakesBackTheLevelsAdvertHandlersOnly) {
  eng::PlayerPrefs::SetInt(GameSystem::KEY_FIRST_CONTINUE_SHOW, 1);
  Play(1);
  FirstShot();
  RewardedReady();
  OutOfShots();
  Click(Offer()->btnAd());
  Game::AdsRewarded* rewarded = GameSystem::RewardedFacade();
  ASSERT_TRUE(static_cast<bool>(rewarded->OnAdClosed));
  int others = 0;
  rewarded->OnAdLoaded += [&] { ++others; };
  system->Deactivate();
  system->UnLoad();
  system.reset();
  EXPECT_FALSE(static_cast<bool>(rewarded->OnAdClosed));
  EXPECT_FALSE(static_cast<bool>(GameSystem::InterstitialFacade()->OnAdClosed));
  WatchRewarded(true);
  RewardedReady();
  EXPECT_EQ(others, 1);
  EXPECT_FALSE(ui->IsViewActive("BuyToContinueView"));
}

// ---- a test play from the level editor ----

// From the editor a level grants nothing, records nothing (its level may lie past 280),
// continues for free, takes no advert (an advert continue or restart succeeds at once)
// and shows no interstitial: every stored value of the player is as it was.
TEST_F(LevelOutcomeTest, EditorTestPlayLeavesThePlayersDataAlone) {
  const char* keys[] = {"life",
                        "diamond",
                        "starCount",
                        Game::LevelData::KeyCurrentLevel,
                        Game::LevelData::KeyLevelInfo,
                        GameSystem::KEY_AD_SCORE,
                        GameSystem::KEY_FIRST_CONTINUE_SHOW,
                        GameSystem::KEY_INTERSTITIAL_AD_TIME};
  user->diamond = 7;
  user->life = 30;  // at the cap: the lives timer adds none meanwhile
  eng::PlayerPrefs::SetInt(GameSystem::KEY_AD_SCORE, 120);
  data->isEditorModel = true;
  Play(1);
  data->level = 300;
  eng::PlayerPrefs::Save();
  std::vector<std::string> before;
  for (const char* k : keys) before.push_back(eng::PlayerPrefs::AsText(k));

  OutOfShots();
  EXPECT_TRUE(Offer()->freeMark()->gameObject().activeSelf());
  EXPECT_TRUE(Offer()->adButtonEnabled());
  int shots = launcher().GetLeftEmitCount();
  Click(Offer()->btnAd());
  EXPECT_EQ(launcher().GetLeftEmitCount(), shots + 3);
  OutOfShots();
  Click(Offer()->btnContinue());
  EXPECT_EQ(launcher().GetLeftEmitCount(), shots + 8);
  OutOfShots();
  Click(Offer()->btnClose());
  ASSERT_TRUE(StepUntil([&] { return ui->IsViewActive("LoseView"); }, 2));
  ui->GetView<Game::LoseView>()->OnBtnStart();  // the interstitial check, then a restart
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
  // The first shot's charge is the turn's; here only the pause dialog needs it fired.
  data->hasEmitted = true;
  system->OnBack();
  Step(20);
  Click(Pause()->button("BtnAd"));
  EXPECT_FALSE(ui->IsViewActive("QuitConfirmView"));
  ASSERT_TRUE(StepUntil([&] { return system->isControllable(); }, 15));
  data->AddGameRes(100000, 40);
  WinWithStars(3);
  EXPECT_EQ(Win()->textLife()->text(), "+0") << "the dialog shows what was given: nothing";
  for (auto& cell : Win()->resItems()) EXPECT_EQ(cell.textCount()->text(), "+0");
  Click(Win()->btnConfirm());
  Step(2);
  EXPECT_EQ(CallCount("showRewarded") + CallCount("showInterstitial"), 0);
  ASSERT_FALSE(switches.empty());
  EXPECT_EQ(switches.back(), "GameEdit<Game");
  eng::PlayerPrefs::Save();
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(eng::PlayerPrefs::AsText(keys[i]), before[i]) << keys[i];
  EXPECT_FALSE(data->newRecord);
}

}  // namespace
