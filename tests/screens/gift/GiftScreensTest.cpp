#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "data/player/GameData.h"
#include "data/player/GiftData.h"
#include "data/player/LevelData.h"
#include "data/player/UserData.h"
#include "screens/gift/GiftRewardView.h"
#include "screens/gift/GiftUnlockView.h"
#include "screens/gift/GiftView.h"
#include "screens/support/FeatureScreensTest.h"

using namespace Game;

namespace {

constexpr int kDiamond = 100002;
// The unlock timers of these boxes, on which the tests below build, are 15, 60 and 180 minutes.
constexpr int kSmall = 400001, kNormal = 400002, kGrade = 400003;

class GiftScreensTest : public screentest::FeatureScreensTest {
 protected:
  // Puts the box on the level's stored record and hands the view a pointer to that record, so
  // tests can read the outcome from LevelData.
  GiftView* ShowGift(int level, int gift) {
    LevelInfo& info = LevelData::instance()->GetLevelInfo(level);
    info.gift = gift;
    auto* view = Load<GiftView>("GiftView");
    auto bundle = std::make_shared<Framework::Bundle>();
    bundle->objectValue = &info;
    ui->Show("GiftView", bundle);
    Step();
    return view;
  }
  // The reward view is loaded beforehand so that receiving a gift can show it without waiting for
  // a load.
  GiftUnlockView* ShowStore() {
    Load<GiftRewardView>("GiftRewardView");
    auto* view = Load<GiftUnlockView>("GiftUnlockView");
    ui->Show("GiftUnlockView");
    Step(2);
    return view;
  }
  static void SetDiamonds(int n) { UserData::instance()->diamond = n; }
  static int Diamonds() { return UserData::instance()->GetRes(kDiamond); }
};

TEST_F(GiftScreensTest, UpgradeChargesFirstAndHappensOnce) {
  // 25 covers the price of 20 and leaves 5.
  SetDiamonds(25);
  const int adverts = UserData::instance()->adCount.value();
  GiftView* view = ShowGift(1, kSmall);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->textCost()->text(), "20");
  EXPECT_EQ(view->itemNext().textName()->text(), "Gift Box");
  view->OnUpgradeClick();
  // Held by reference, so the checks after the second attempt see the current record.
  const LevelInfo& info = LevelData::instance()->GetLevelInfo(1);
  EXPECT_EQ(info.gift, kNormal);
  EXPECT_TRUE(info.hasUpgrade);
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(view->animator()->currentState(), "StateUpgrade");

  // Both ways to upgrade are tried again. hasUpgrade blocks the advert as well: none is shown, and
  // closing one grants nothing.
  view->OnUpgradeClick();
  view->OnAdClick();
  ad.Close(true);
  EXPECT_EQ(info.gift, kNormal) << "an upgraded box takes no second upgrade";
  EXPECT_EQ(Diamonds(), 5);
  EXPECT_EQ(ad.shows, 0);
  EXPECT_EQ(UserData::instance()->adCount.value(), adverts);
}

// The map hands over a copy of the level's record; the stored record is what changes.
TEST_F(GiftScreensTest, ACopyOfTheRecordStoresTheLevelsOwnBox) {
  LevelInfo& stored = LevelData::instance()->GetLevelInfo(5);
  stored.gift = kSmall;
  auto* view = Load<GiftView>("GiftView");
  auto bundle = std::make_shared<Framework::Bundle>();
  // Assigning the record itself, not its address, puts a copy into the bundle. The view must find
  // its way back to the stored record, which the pointer comparison below proves.
  bundle->objectValue = stored;
  ui->Show("GiftView", bundle);
  Step();
  ASSERT_EQ(view->levelInfo(), &stored);
  view->OnStoreClick();
  EXPECT_EQ(stored.gift, 0);
  EXPECT_EQ(GiftData::instance()->GetGiftList()[0]->id, kSmall);
}

TEST_F(GiftScreensTest, UpgradeWithoutTheDiamondsChangesNothing) {
  // One short of the price of 20.
  SetDiamonds(19);
  GiftView* view = ShowGift(2, kSmall);
  view->OnUpgradeClick();
  EXPECT_EQ(LevelData::instance()->GetLevelInfo(2).gift, kSmall);
  EXPECT_FALSE(LevelData::instance()->GetLevelInfo(2).hasUpgrade);
  EXPECT_EQ(Diamonds(), 19);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough diamonds"}));
}

// The advert's reward may land after the box was stored: the level has nothing to upgrade.
TEST_F(GiftScreensTest, AdvertUpgradeAfterTheBoxWasStoredGrantsNothing) {
  const int adverts = UserData::instance()->adCount.value();
  GiftView* view = ShowGift(3, kSmall);
  // The order is the point: the advert opens while the box is on the level, the box moves to the
  // store, and only then does the reward arrive.
  view->OnAdClick();
  EXPECT_EQ(ad.shows, 1);
  view->OnStoreClick();
  ad.Close(true);
  EXPECT_EQ(LevelData::instance()->GetLevelInfo(3).gift, 0);
  EXPECT_EQ(GiftData::instance()->GetGiftList()[0]->id, kSmall) << "stored as it was";
  EXPECT_EQ(UserData::instance()->adCount.value(), adverts);
}

TEST_F(GiftScreensTest, FullStoreKeepsTheBoxOnItsLevel) {
  // Small boxes fill all the slots, so the grade box on the level cannot be mistaken for one of
  // them.
  for (int i = 0; i < GiftData::kSlotCount; ++i) GiftData::instance()->AddGift(kSmall);
  GiftView* view = ShowGift(4, kGrade);
  view->OnStoreClick();
  EXPECT_TRUE(ui->IsViewActive("GiftView"));
  EXPECT_EQ(LevelData::instance()->GetLevelInfo(4).gift, kGrade);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"The gift store is full"}));
}

// Every handler acts only in its own slot state, whatever the template shows.
TEST_F(GiftScreensTest, SlotHandlersActOnlyInTheirState) {
  GiftData* gifts = GiftData::instance();
  // Gifts take the slots in the order they are added, which ties items 0, 1 and 2 below to
  // waiting, unlocking and ready.
  GiftInfo* waiting = gifts->AddGift(kSmall);
  GiftInfo* unlocking = gifts->AddGift(kNormal);
  gifts->UnlockGift(unlocking);
  GiftInfo* ready = gifts->AddGift(kSmall);
  gifts->UnlockGift(ready);
  Advance(eng::TimeSpan::FromMinutes(20));  // the small box's 15 minutes have run out
  SetDiamonds(500);
  GiftUnlockView* view = ShowStore();
  const auto& items = view->items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->shownState(), GiftUnlockItem::Waiting);
  EXPECT_EQ(items[1]->shownState(), GiftUnlockItem::Unlocking);
  EXPECT_EQ(items[2]->shownState(), GiftUnlockItem::Ready);

  // First each handler is called in the states where it must do nothing; the valid clicks follow
  // at the end, when the slots are known to be unchanged.
  for (auto* item : {items[1].get(), items[2].get()}) item->OnUnlockClick();
  // unlockTime holds the moment the timer started, here 20 minutes ago. A restart would have moved
  // it to now.
  EXPECT_EQ(unlocking->unlockTime, Now().Ticks() - Minutes(20)) << "a running timer does not restart";
  for (auto* item : {items[0].get(), items[2].get()}) {
    item->OnDiamondClick();
    item->OnAdClick();
  }
  EXPECT_EQ(Diamonds(), 500);
  EXPECT_EQ(ad.shows, 0);
  EXPECT_EQ(waiting->speedUpTime + ready->speedUpTime, 0);
  // Comparing pointers shows that the same gifts are still in their slots, not equal ones put
  // back.
  for (auto* item : {items[0].get(), items[1].get()}) item->OnReceiveClick();
  EXPECT_EQ(gifts->GetGiftList()[0].get(), waiting);
  EXPECT_EQ(gifts->GetGiftList()[1].get(), unlocking);
  EXPECT_FALSE(ui->IsViewActive("GiftRewardView"));

  items[0]->OnUnlockClick();
  EXPECT_TRUE(waiting->unlock);
  EXPECT_EQ(items[0]->shownState(), GiftUnlockItem::Unlocking);
  // The slot lets go of its gift here, so ready must not be read after this line.
  items[2]->OnReceiveClick();
  EXPECT_EQ(gifts->GetGiftList()[2], nullptr);
  EXPECT_EQ(items[2]->shownState(), GiftUnlockItem::Empty);
  auto* reward = ui->GetView<GiftRewardView>("GiftRewardView");
  ASSERT_TRUE(reward && ui->IsViewActive("GiftRewardView"));
  EXPECT_EQ(reward->rewardItems().size(), 2u);
  EXPECT_EQ(reward->textName()->text(), "Small Gift");
}

TEST_F(GiftScreensTest, DiamondsBuyWholeHalfHoursAndTheSlotTurnsReady) {
  GiftData* gifts = GiftData::instance();
  GiftInfo* box = gifts->AddGift(kNormal);  // 60 minutes
  gifts->UnlockGift(box);
  GiftUnlockView* view = ShowStore();
  GiftUnlockItem& item = *view->items()[0];
  // A full hour is two half hours at 10 diamonds each, so 10 pays for only half of it and the
  // purchase is refused as a whole.
  SetDiamonds(10);
  item.OnDiamondClick();
  EXPECT_EQ(Diamonds(), 10) << "20 needed for a full hour";
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not enough diamonds"}));
  EXPECT_EQ(box->speedUpTime, 0);

  // 60 - 25 leaves 35 minutes. A started half hour counts in full, so the price stays at 2 * 10 =
  // 20.
  Advance(eng::TimeSpan::FromMinutes(25));  // 35 minutes left: two started half hours
  Step(7);
  EXPECT_EQ(item.textDiamond()->text(), "20");
  SetDiamonds(30);
  item.OnDiamondClick();
  EXPECT_EQ(Diamonds(), 10);
  // The two half hours cover more than the 35 minutes left; the time left ends at 0 and does not
  // go negative.
  EXPECT_EQ(gifts->GetLeftTime(box), 0);
  Step(7);
  EXPECT_EQ(item.shownState(), GiftUnlockItem::Ready);
}

TEST_F(GiftScreensTest, AdvertTakesAnHourOffOnlyWhileTheTimerRuns) {
  GiftData* gifts = GiftData::instance();
  GiftInfo* grade = gifts->AddGift(kGrade);  // 180 minutes
  gifts->UnlockGift(grade);
  GiftInfo* normal = gifts->AddGift(kNormal);
  gifts->UnlockGift(normal);
  GiftUnlockView* view = ShowStore();
  // One advert takes 60 minutes off, so the grade box goes from 180 to 120.
  view->items()[0]->OnAdClick();
  ad.Close(true);
  EXPECT_EQ(gifts->GetLeftTime(grade), Minutes(120));
  EXPECT_EQ(ad.loads, 1) << "the next advert is asked for";

  view->items()[1]->OnAdClick();
  // 61 minutes outlast the normal box's 60, so the reward finds no running timer and speedUpTime
  // stays 0. The next advert is requested all the same.
  Advance(eng::TimeSpan::FromMinutes(61));  // the box became ready while the advert played
  ad.Close(true);
  EXPECT_EQ(normal->speedUpTime, 0);
  EXPECT_EQ(ad.loads, 2);
}

TEST_F(GiftScreensTest, OpeningAGradeGiftCountsForItsAchievement) {
  GiftData* gifts = GiftData::instance();
  gifts->UnlockGift(gifts->AddGift(kGrade));
  gifts->UnlockGift(gifts->AddGift(kSmall));
  // Longer than the longest timer, 180 minutes, so both boxes are ready.
  Advance(eng::TimeSpan::FromMinutes(200));
  GiftUnlockView* view = ShowStore();
  // The small box is opened first, to show that it leaves the counter at 0; the grade box then
  // raises it to 1, which is enough for the achievement.
  view->items()[1]->OnReceiveClick();
  EXPECT_EQ(UserData::instance()->gradeGiftUseCount.value(), 0);
  view->items()[0]->OnReceiveClick();
  EXPECT_EQ(UserData::instance()->gradeGiftUseCount.value(), 1);
  EXPECT_EQ(AchievementData::instance()->getAchievementByType(Enum::AchievementType::GradeGift)->state,
            Enum::AchievementState::Done);
}

// An empty slot's button goes to play the newest level, when the lives allow a start.
TEST_F(GiftScreensTest, PlayFromAnEmptySlotNeedsFiveLives) {
  ui->LoadView("StartView");
  LevelData::instance()->currentLevel = 7;
  // 4 and 5 lie on either side of the limit. The store closes in both cases, but the start dialog
  // follows only with 5.
  for (int lives : {4, 5}) {
    UserData::instance()->life = lives;
    GiftUnlockView* view = ShowStore();
    view->items()[0]->OnGetClick();
    Step();
    EXPECT_FALSE(ui->IsViewActive("GiftUnlockView")) << lives;
    EXPECT_EQ(ui->IsViewActive("StartView"), lives == 5) << lives;
  }
  EXPECT_EQ(GameData::instance()->level, 7);
  ui->Hide("StartView");  // it stays on the language event while shown
}

}  // namespace
