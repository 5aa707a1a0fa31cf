// The level map on its real templates and the committed chapter pieces: where it opens,
// the return sequence after a level, node taps, the tile window under a fling, the stored
// position, clouds and fog, and the star rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "data/player/GameData.h"
#include "data/player/GiftData.h"
#include "data/player/LevelData.h"
#include "data/player/MapData.h"
#include "data/player/UserData.h"
#include "data/system/GuideSystem.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/templates/Templates.h"
#include "framework/core/CoroutineManager.h"
#include "framework/event/EventManager.h"
#include "framework/event/GiftStoreEvent.h"
#include "framework/event/GiftUpgradeEvent.h"
#include "framework/module/HallLoader.h"
#include "framework/module/ModuleOpenData.h"
#include "screens/gift/GiftView.h"
#include "screens/map/LevelBgLoader.h"
#include "screens/map/LevelOpenData.h"
#include "screens/map/LevelStarView.h"
#include "screens/map/LevelView.h"
#include "screens/map/StarEffectController.h"
#include "screens/support/ScreensTest.h"

using Game::LevelScrollMap;
using Game::LevelView;

namespace {

// Loads the level map screen for each test and gives two ways into it: Open, as from the hall, and
// ReturnFromLevel, as after play. Player data such as the current level has to be set before
// either, because the map lays itself out from it when shown.
class LevelMapTest : public screentest::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Game::LevelBgLoader::ResetInstance();
    // Marks these guide steps as already done, so that they do not start during a test.
    for (auto id : {Game::GuideSystem::GuideId::LevelMenuTop, Game::GuideSystem::GuideId::LevelMenuBottom,
                    Game::GuideSystem::GuideId::LevelStart})
      Game::GuideSystem::instance()->SetGuided(id);
    // Five lives are what a node tap needs to reach the start dialog; the tests that want another
    // outcome set their own number.
    Game::UserData::instance()->life = 5;
    view = Load<LevelView>("LevelView");
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    Game::LevelBgLoader::ResetInstance();
    // The open type sits in a singleton, and ReturnFromLevel changes it. It is put back to Hall so
    // the next test does not open the map in return mode.
    Game::LevelOpenData::instance()->openType = Game::LevelOpenType::Hall;
    ScreensTest::TearDown();
  }

  // The chapter's backgrounds, as the hall's loader brings them in.
  void LoadBgs() {
    auto done = std::make_shared<bool>(false);
    Game::Framework::CoroutineManager::instance()->StartCoroutine([](std::shared_ptr<bool> d) -> eng::Routine {
      co_await Game::LevelBgLoader::instance()->LoadBgs();
      *d = true;
    }(done));
    for (int i = 0; i < 300 && !*done; ++i) Step();
    // A failed ASSERT returns from this helper and not from its caller, so the calling test
    // carries on with the failure recorded.
    ASSERT_TRUE(*done);
  }
  void Open(int chapter) {
    // The order matters: the loader reads the current chapter, and the map needs the loaded
    // backgrounds when it is shown.
    Game::MapData::instance()->currentMapId = chapter;
    LoadBgs();
    ui->Show("LevelView");
    Step();
  }
  // What a level's end leaves, then the hall's loader and the map, as module "Hall" does.
  void ReturnFromLevel(int level, bool win, bool newest, int stars) {
    auto* game = Game::GameData::instance();
    game->level = level;
    game->isWin = win;
    // Marks a win of the newest level, which is what starts the stars, the pointer's walk and the
    // dialog; a loss clears it whatever newest says.
    game->isPassCurrentLast = win && newest;
    if (win) {
      auto& info = Game::LevelData::instance()->GetLevelInfo(level);
      info.isPass = true;
      info.starCount = stars;
      // The current level moves on by one but stops at 280, the last level, so winning 280 leaves
      // it at 280.
      if (newest) Game::LevelData::instance()->currentLevel = std::min(level + 1, 280);
    }
    Game::Framework::ModuleOpenData::instance()->formModule = "Game";
    // Switches the current chapter to that of the level just played. It must run before LoadBgs,
    // which would otherwise load the backgrounds of the chapter picked earlier.
    Game::HallLoader::ShowPlayedChapter();
    LoadBgs();
    Game::LevelOpenData::instance()->openType = Game::LevelOpenType::Game;
    ui->Show("LevelView");
    Step();
  }
  // A view's first showing waits for its template's load, which may take frames.
  bool ShownSoon(const char* name) {
    for (int i = 0; i < 120 && !ui->IsViewActive(name); ++i) Step();
    return ui->IsViewActive(name);
  }
  LevelScrollMap* map() const { return view->scrollMap(); }
  // The content moves down as the view climbs the chapter: 0 is the bottom, and the view height
  // less the chapter height, a negative number, is the top.
  float ContentY() const { return map()->content()->localPosition().y; }
  // Every node in the table, by level, shows a level of the shown chapter.
  void ExpectOnlyChapterNodes() const {
    // Two passes. The first asks the map's table, where levels outside the window have no node and
    // are skipped. The second walks the scene itself and so finds a node left over from another
    // chapter that the table no longer lists.
    const auto& info = map()->mapInfo();
    for (int level = info.startLevel; level <= info.endLevel; ++level)
      if (auto* item = map()->GetLevelItem(level)) {
        EXPECT_EQ(item->level(), level);
      }
    int shown = 0;
    eng::Transform* content = map()->content();
    for (int i = 0; i < content->childCount(); ++i) {
      auto& child = content->GetChild(i)->gameObject();
      // "LevelItem(Clone)" is a node without a level number, on which std::stoi would throw.
      if (!child.activeSelf() || child.name().rfind("LevelItem", 0) != 0 || child.name() == "LevelItem(Clone)")
        continue;
      // "LevelItem" has nine letters, so "LevelItem25" gives 25.
      int level = std::stoi(child.name().substr(9));
      EXPECT_GE(level, info.startLevel) << child.name();
      EXPECT_LE(level, info.endLevel) << child.name();
      ++shown;
    }
    // Without this the pass would also succeed on a map that shows no nodes.
    EXPECT_GT(shown, 0);
  }
  // The index counts from 0 within the chapter, so level 7 of chapter 1 is index 6. Half a unit of
  // difference is allowed on each axis.
  bool PointerAt(int index) const {
    eng::Vector3 want = map()->GetPointPosition(index), have = map()->pointer()->localPosition();
    return std::abs(want.x - have.x) < 0.5f && std::abs(want.y - have.y) < 0.5f;
  }

  LevelView* view = nullptr;
};

TEST_F(LevelMapTest, EveryChapterKeepsTheNextNodeInsideTheWindowWhenALevelIsCentred) {
  for (const auto& chapter : Game::MapData::instance()->GetAllMapInfos()) {
    // The pieces of one chapter share a parent, so a single Destroy at the end of the round
    // removes them all.
    auto root = eng::GameObject::Create("Pieces", &engineObject->transform());
    std::vector<std::vector<eng::Vector3>> points;
    for (const auto& address : Game::LevelBgLoader::Addresses(chapter.id)) {
      eng::GameObject* piece = eng::Templates::Instantiate(address, &root->transform());
      ASSERT_NE(piece, nullptr) << address;
      points.push_back(Game::MapLayout::ChildPositions(&piece->transform()));
    }
    int levels = chapter.GetLevelCount();
    // Addresses lists the start, the end and then the middle piece, while the layout takes the
    // middle one second; hence points[2] comes before points[1].
    Game::MapLayout layout(levels, points[0], points[2], points[1]);
    // The start and end pieces are used once each, and the middle piece fills the remaining
    // tileCount - 2 tiles. The bound below is 77 points for 20 levels: 19 steps of four points,
    // plus the first point.
    int supplied = static_cast<int>(points[0].size() + points[1].size() + points[2].size() * (layout.tileCount() - 2));
    EXPECT_GE(supplied, 4 * levels - 3) << "chapter " << chapter.id << " has a point for every level";
    // Tries a view as high as one tile and a shorter one, since the node window depends on the
    // view height.
    for (float h : {1334.0f, 1000.0f}) {
      for (int i = 0; i + 1 < levels; ++i) {
        // Works out where the view's centre lies when level i is centred, then asks whether level
        // i + 1 falls inside the window around it. The last level has no successor, so the loop
        // stops one short.
        float v = Game::MapLayout::ViewCentre(layout.CentredY(i, h), h);
        EXPECT_TRUE(Game::MapLayout::InNodeWindow(layout.GetPointPosition(i + 1).y, v, h))
            << "chapter " << chapter.id << " index " << i << " viewport " << h;
        float y = layout.GetPointPosition(i).y;
        EXPECT_GT(y, 0);
        EXPECT_LT(y, layout.height());
      }
    }
    eng::Destroy(root);
  }
  Step();
  EXPECT_FALSE(log.Contains("no node point")) << "no level falls back to the chapter's bottom";
}

TEST_F(LevelMapTest, OpenedFromTheHallItCentresOnTheCurrentLevelOrTheChaptersLastNode) {
  Game::LevelData::instance()->currentLevel = 7;
  Open(1);
  EXPECT_NEAR(ContentY(), map()->layout().CentredY(6, map()->viewHeight()), 0.01f);
  EXPECT_TRUE(PointerAt(6));
  ASSERT_NE(map()->GetLevelItem(7), nullptr);
  EXPECT_EQ(map()->GetLevelItem(7)->passSign(), Game::LevelItem::Open);
  EXPECT_EQ(map()->GetLevelItem(6)->passSign(), Game::LevelItem::Passed) << "below the current level counts as passed";
  ASSERT_NE(map()->GetLevelItem(8), nullptr);
  EXPECT_EQ(map()->GetLevelItem(8)->passSign(), Game::LevelItem::Locked);
  EXPECT_FALSE(map()->GetLevelItem(8)->levelText()->gameObject().activeSelf());
  EXPECT_NE(view->transform()->Find("ScrollView/Viewport/Content/LevelItem7"), nullptr)
      << "the tutorial finds nodes by name";
  ui->Hide("LevelView");
  Step();
  // A chapter the current level has gone past opens on its last node.
  Game::LevelData::instance()->currentLevel = 30;
  Open(1);
  // Chapter 1 has 20 levels, so its last node is index 19.
  EXPECT_TRUE(PointerAt(19));
  EXPECT_NEAR(ContentY(), map()->layout().CentredY(19, map()->viewHeight()), 0.01f);
}

TEST_F(LevelMapTest, ReturnFromALevelOfAnotherChapterShowsThatChapterWhereItWasLeft) {
  Game::LevelData::instance()->currentLevel = 30;
  Game::LevelData::instance()->GetLevelInfo(10).gift = 400001;
  // The player leaves chapter 1 scrolled to its 10th level, picks chapter 2 in the hall
  // (which leaves the map on chapter 1's backgrounds) and loses its level 25.
  Open(1);
  map()->SetPosition(9);
  float left = ContentY();
  // Proves that the gift box was there in chapter 1; without it, the search for leftover boxes at
  // the end could pass for the wrong reason.
  ASSERT_NE(map()->GetGiftItem(10), nullptr);
  ui->Hide("LevelView");
  Step();
  ReturnFromLevel(25, false, false, 0);
  EXPECT_EQ(map()->mapInfo().id, 2) << "the played level's chapter";
  EXPECT_EQ(Game::LevelBgLoader::instance()->currentMapId(), 2) << "its backgrounds were loaded for it";
  EXPECT_NEAR(ContentY(), left, 0.01f) << "a loss restores the stored position";
  // Chapter 2 begins at level 21, so the current level 30 is index 9. The lost level 25 would be
  // index 4.
  EXPECT_TRUE(PointerAt(9)) << "the pointer stands on the current level";
  ExpectOnlyChapterNodes();
  for (int i = 0; i < map()->content()->childCount(); ++i) {
    auto& child = map()->content()->GetChild(i)->gameObject();
    if (child.activeSelf() && child.name().rfind("LevelGift", 0) == 0)
      ADD_FAILURE() << "chapter 1's gift box is still shown";
  }
}

TEST_F(LevelMapTest, AWinOfTheLastLevelCentresOnItWithoutFlyInPointerWalkOrDialog) {
  Game::LevelData::instance()->currentLevel = 280;
  // Chapter 9 is made current on purpose, so that the return has to switch to chapter 10, where
  // level 280 lies.
  Game::MapData::instance()->currentMapId = 9;
  ReturnFromLevel(280, true, true, 3);
  EXPECT_EQ(map()->mapInfo().id, 10);
  int last = map()->mapInfo().GetLevelCount() - 1;
  EXPECT_NEAR(ContentY(), map()->layout().CentredY(last, map()->viewHeight()), 0.01f);
  // Three seconds is longer than three stars (the last lands at 1.6 s) and the pointer's walk
  // would take, so anything started by mistake would show up in the checks below.
  Step(180);
  EXPECT_TRUE(PointerAt(last));
  EXPECT_TRUE(view->starArrivals().empty());
  EXPECT_EQ(map()->GetLevelItem(280)->litStars(), 3);
  EXPECT_FALSE(ui->IsViewActive("StartView"));
  EXPECT_FALSE(ui->IsViewActive("ShopSaleView"));
  EXPECT_FALSE(view->isShowRoutineRunning());
  ExpectOnlyChapterNodes();
}

TEST_F(LevelMapTest, ANewestLevelWinFliesTheStarsInWalksThePointerAndChoosesTheNextLevel) {
  struct Case {
    int stars;
    int life;
    const char* opens;
  };
  // One life more or less decides the dialog: five lives open the start dialog, four the sale. The
  // case without stars covers the short pause that replaces the fly-in.
  for (const Case& c : {Case{3, 5, "StartView"}, Case{1, 4, "ShopSaleView"}, Case{0, 5, "StartView"}}) {
    SCOPED_TRACE(c.stars);
    // Clears the pass and star records that the previous case left on level 4.
    Game::LevelData::ResetInstance();
    Game::LevelData::instance()->currentLevel = 4;
    Game::UserData::instance()->life = c.life;
    ReturnFromLevel(4, true, true, c.stars);
    auto* node = map()->GetLevelItem(4);
    ASSERT_NE(node, nullptr);
    if (c.stars > 0) {
      EXPECT_EQ(node->litStars(), 0) << "the stars are still on their way";
    }
    // Just past the last star's arrival (or the pause without stars): the pointer walks.
    Step(c.stars > 0 ? static_cast<int>((0.8f + 0.4f * (c.stars - 1)) * 60) + 8 : 8);
    ASSERT_EQ(static_cast<int>(view->starArrivals().size()), c.stars);
    // An arrival is noticed on a whole frame, so a frame and a half of difference is allowed.
    for (int k = 0; k < c.stars; ++k) EXPECT_NEAR(view->starArrivals()[k], 0.8f + 0.4f * k, 1.5f / 60) << "star " << k;
    EXPECT_EQ(node->litStars(), c.stars);
    // Index 4 is level 5, the one just unlocked. The pointer has left level 4 but must not have
    // arrived yet.
    EXPECT_FALSE(PointerAt(4)) << "walking";
    Step(32);
    EXPECT_TRUE(PointerAt(4));
    Step(4);
    EXPECT_TRUE(ShownSoon(c.opens));
    // With the start dialog the next level is already chosen. The sale chooses none, so that case
    // is left out.
    if (c.life > 4) {
      EXPECT_EQ(Game::GameData::instance()->level, 5);
    }
    ui->Hide(c.opens);
    // Closes the map as well, so the next case begins with a fresh showing.
    ui->Hide("LevelView");
    Step();
  }
}

TEST_F(LevelMapTest, HidingTheMapDuringTheFlyInStopsTheSequence) {
  Game::LevelData::instance()->currentLevel = 2;
  ReturnFromLevel(2, true, true, 3);
  // Half a second in, before the first star would land at 0.8 s. The 180 frames after the hide
  // give a sequence still running ample time to betray itself.
  Step(30);
  ui->Hide("LevelView");
  Step(180);
  EXPECT_FALSE(ui->IsViewActive("StartView"));
  EXPECT_TRUE(view->starArrivals().empty()) << "no star lands on a hidden map";
  EXPECT_TRUE(PointerAt(1)) << "the pointer never left the passed level";
  EXPECT_FALSE(view->isShowRoutineRunning());
}

TEST_F(LevelMapTest, StarStartPositionsStandInACentredZigzag) {
  struct Case {
    int count, i;
    float x, y;
  };
  // The stars stand 200 apart around x = 0, so three start at -200, 0 and 200 and two at -100 and
  // 100. The height alternates from 100 for even indexes to 150 for odd ones.
  for (const Case& c : {Case{1, 0, 0, 100}, Case{2, 0, -100, 100}, Case{2, 1, 100, 150}, Case{3, 0, -200, 100},
                        Case{3, 1, 0, 150}, Case{3, 2, 200, 100}}) {
    eng::Vector3 p = Game::StarEffectController::StartPosition(c.i, c.count);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.count << "/" << c.i;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.count << "/" << c.i;
  }
}

TEST_F(LevelMapTest, ANodeTapOpensTheStartDialogOnlyWithFiveLivesOrInfiniteLives) {
  struct Case {
    int life;
    bool infinite;
    const char* opens;
  };
  Game::LevelData::instance()->currentLevel = 3;
  Open(1);
  // Infinite lives outweigh the count, so 0 lives with the flag set opens the start dialog while a
  // plain 4 does not.
  for (const Case& c : {Case{5, false, "StartView"}, Case{4, false, "ShopSaleView"}, Case{0, true, "StartView"}}) {
    Game::UserData::instance()->life = c.life;
    Game::UserData::instance()->infiniteLife = c.infinite;
    // Set back to 1 before each tap, so that a 2 afterwards can come only from this tap, and a 1
    // shows that the sale left the chosen level alone.
    Game::GameData::instance()->level = 1;
    map()->GetLevelItem(2)->button->onClick.Invoke();
    EXPECT_TRUE(ShownSoon(c.opens)) << c.life << " lives";
    EXPECT_EQ(Game::GameData::instance()->level, std::string(c.opens) == "StartView" ? 2 : 1);
    ui->Hide(c.opens);
    Step();
  }
}

TEST_F(LevelMapTest, AFlingAcrossSeveralTilesLeavesTheThreeTilesAroundTheCentreLaidOut) {
  Game::LevelData::instance()->currentLevel = 246;
  Open(10);
  int tiles = map()->layout().tileCount();
  ASSERT_GE(tiles, 6);
  float h = map()->viewHeight();
  // Positions high up, in between and at the bottom. With six tiles and a view 1334 high, the
  // centre falls in tile 4, then 2 (2.4 + 0.5 = 2.9), then 0.
  for (float y : {-(tiles - 1) * 1334.0f + h, -2.4f * 1334.0f, 0.0f}) {
    // One notification for the whole jump, as a fast fling gives.
    map()->scrollRect()->StopMovement();
    map()->content()->SetLocalPosition({0, y, 0});
    Step();
    int centre = static_cast<int>(std::floor(map()->viewCentre() / 1334.0f));
    EXPECT_EQ(map()->currentBgIndex(), centre);
    for (int k = 0; k < tiles; ++k) {
      // The centre tile and its direct neighbours are laid out, and the others must be gone. With
      // the centre in tile 0 there is no tile below, so just two are present.
      bool near = std::abs(k - centre) <= 1;
      EXPECT_EQ(map()->tile(k) != nullptr, near) << "tile " << k << " centre " << centre;
      if (near) {
        // Tiles are placed by their middle: tile 2 stands at 2.5 x 1334 = 3335.
        EXPECT_NEAR(map()->tile(k)->localPosition().y, (k + 0.5f) * 1334.0f, 0.01f);
      }
    }
  }
}

TEST_F(LevelMapTest, TheStoredPositionIsHeldInsideTheShownChapter) {
  Open(1);
  ui->Hide("LevelView");
  Step();
  // Written after the hide, because hiding the map stores its own position and would overwrite
  // this one. The value lies far beyond the chapter's top.
  eng::PlayerPrefs::SetFloat("contentPosition.y", -20000);
  // A loss is used because it restores the stored position, where a newest win would centre on the
  // level.
  ReturnFromLevel(1, false, false, 0);
  EXPECT_NEAR(ContentY(), map()->viewHeight() - map()->layout().height(), 0.01f);
  EXPECT_TRUE(map()->GetLevelItem(20) != nullptr) << "the chapter's top is in view";
}

TEST_F(LevelMapTest, CloudBandsFollowTheChapterHeightAndFogStartsTwentyLevelsOn) {
  Game::LevelData::instance()->currentLevel = 1;
  Open(1);
  // The cast drops the remainder, so a part of a band at the top gets no cloud: a height of 5336
  // would give 4 bands.
  EXPECT_EQ(map()->clouds()->bandCount(), static_cast<int>(map()->layout().height() / 1200));
  EXPECT_EQ(map()->fog()->bandCount(), 1) << "a 20-level chapter has no level 20 places on";
  ui->Hide("LevelView");
  Step();
  Game::LevelData::instance()->currentLevel = 95;
  Open(5);
  auto* clouds = map()->clouds();
  EXPECT_EQ(clouds->bandCount(), static_cast<int>(map()->layout().height() / 1200))
      << "a taller chapter gets its own bands";
  auto* fog = map()->fog();
  float start = map()->GetPointPosition(map()->mapInfo().GetIndex(95) + 20).y;
  // One band stands at the start and one more follows for each full 2000 above it; with 4500 left
  // there would be 3.
  EXPECT_EQ(fog->bandCount(), static_cast<int>((map()->layout().height() - start) / 2000) + 1);
  EXPECT_NEAR(fog->GetPosition(0).y, start, 0.01f);
  // A cloud past the right edge comes back in from the left of its own band.
  float w = map()->content()->size().x;
  // At the speeds checked below, 40 to 59, a drift of 100 carries a cloud at least 4000 units,
  // well past the right edge. The drift of 0 that follows adds no distance, so x must be exactly
  // the point of re-entry, 250 beyond the left edge.
  clouds->Drift(100);
  clouds->Drift(0);
  for (int b = 0; b < clouds->bandCount(); ++b) {
    EXPECT_FLOAT_EQ(clouds->bandPosition(b).x, -w / 2 - 250) << b;
    EXPECT_GE(clouds->bandPosition(b).y, 1200.0f * b);
    EXPECT_LE(clouds->bandPosition(b).y, 1200.0f * (b + 1));
    EXPECT_GE(clouds->speed(b), 40);
    EXPECT_LE(clouds->speed(b), 59);
  }
}

TEST_F(LevelMapTest, GiftBoxesStandBesideTheirNodesUntilStored) {
  Game::LevelData::instance()->currentLevel = 5;
  // The gift is set before the map opens, so the box comes from the first layout. Level 3 is index
  // 2, and the box stands 88 to the left of that node.
  Game::LevelData::instance()->GetLevelInfo(3).gift = 400001;
  Open(1);
  auto* gift = map()->GetGiftItem(3);
  ASSERT_NE(gift, nullptr);
  EXPECT_NEAR(gift->transform()->localPosition().x, map()->GetPointPosition(2).x - 88, 0.01f);
  EXPECT_EQ(map()->GetGiftItem(4), nullptr);
  // A gift that drops to nothing hides its box; storing one takes the box away.
  Game::LevelData::instance()->GetLevelInfo(3).gift = 0;
  // The event carries the level number. An upgrade to nothing hides the box but leaves it in the
  // map's table, while the store event below takes it out of the table.
  Game::Framework::EventManager::instance()->Post(Game::Event::GiftUpgradeEvent{3});
  Step(2);
  // Confirms that the table still holds this very box before the old pointer is used again.
  ASSERT_EQ(map()->GetGiftItem(3), gift);
  EXPECT_FALSE(gift->gameObject()->activeSelf());
  Game::Framework::EventManager::instance()->Post(Game::Event::GiftStoreEvent{3});
  Step(2);
  EXPECT_EQ(map()->GetGiftItem(3), nullptr);
}

TEST_F(LevelMapTest, TheGiftButtonCountsFilledSlotsAndCallsForBoxesNotYetOpening) {
  Open(1);
  auto* btn = view->giftBtn();
  EXPECT_EQ(btn->text()->text(), "0/3");
  EXPECT_FALSE(btn->tips()->gameObject().activeSelf());
  EXPECT_EQ(btn->anim()->currentState(), "None");
  Game::GiftInfo* gift = Game::GiftData::instance()->AddGift(400001);
  ASSERT_NE(gift, nullptr);
  // The gift was added straight to the data, so the button is refreshed by hand.
  view->RefreshGiftBtn();
  EXPECT_EQ(btn->text()->text(), "1/3");
  EXPECT_TRUE(btn->tips()->gameObject().activeSelf()) << "a stored box waits for its unlock to start";
  EXPECT_EQ(btn->anim()->currentState(), "Active");
  // Starting the unlock ends the call for attention though the slot remains filled: the hint goes
  // and the animation returns to None.
  Game::GiftData::instance()->UnlockGift(gift);
  view->RefreshGiftBtn();
  EXPECT_FALSE(btn->tips()->gameObject().activeSelf()) << "unlocking, not yet done";
  EXPECT_EQ(btn->anim()->currentState(), "None");
}

// Storing a level's box from its dialog flies a copy of the box's icon from the dialog to
// the map's gift button, where it goes; the button already counts the stored box.
TEST_F(LevelMapTest, AStoredBoxFliesFromItsDialogToTheGiftButton) {
  Game::LevelData::instance()->currentLevel = 5;
  Game::LevelData::instance()->GetLevelInfo(3).gift = 400001;
  Open(1);
  auto bundle = std::make_shared<Game::Framework::Bundle>();
  // Hands over the address of the stored level record itself, not a copy, so the dialog works on
  // the same gift that the map shows.
  bundle->objectValue = &Game::LevelData::instance()->GetLevelInfo(3);
  ui->Show("GiftView", bundle);
  ASSERT_TRUE(ShownSoon("GiftView"));
  Step(30);
  auto* dialog = ui->GetView<Game::GiftView>("GiftView");
  // Taken before the store click, as the point from which the copy must set out.
  eng::Vector3 from = dialog->itemCur().GetImage()->position();
  eng::Transform* effects = view->giftEffectController()->transform();
  // The child count is noted first, so the flying copy can be recognised as the one extra child at
  // the end of the layer.
  int before = effects->childCount();
  dialog->OnStoreClick();
  Step();
  EXPECT_EQ(view->giftBtn()->text()->text(), "1/3");
  ASSERT_EQ(effects->childCount(), before + 1) << "the icon's copy flies on the map's effect layer";
  eng::Transform* flying = effects->GetChild(effects->childCount() - 1);
  EXPECT_TRUE(flying->gameObject().activeInHierarchy());
  EXPECT_NEAR(flying->position().x, from.x, 0.5f) << "it leaves from where the dialog showed the box";
  EXPECT_NEAR(flying->position().y, from.y, 0.5f);
  eng::Vector3 to = view->giftBtn()->transform()->position();
  Step(30);  // 0.5 s: on its way, shrinking
  EXPECT_LT(flying->localScale().x, 0.9f);
  float start = std::hypot(from.x - to.x, from.y - to.y);
  // Half a second into the flight the copy must have covered more than a fifth of the way. The
  // loose bound leaves the exact path and easing open.
  EXPECT_LT(std::hypot(flying->position().x - to.x, flying->position().y - to.y), start * 0.8f);
  // With the frames above, this makes just over a second since the click, by which time the copy
  // has landed and been removed.
  Step(30);
  EXPECT_EQ(effects->childCount(), before) << "the copy goes when it lands";
  auto sounds = Sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Audio/reward"), sounds.end());
  EXPECT_TRUE(dialog->itemCur().GetImage()->gameObject().activeSelf()) << "the dialog keeps its own icon";
}

// Adds the star reward dialog to the map fixture. The map is opened first in its test, because the
// end of the chain is also checked on the map's star button.
class LevelStarViewTest : public LevelMapTest {
 protected:
  Game::LevelStarView* Stars() {
    ui->Show("LevelStarView");
    Step(20);
    return ui->GetView<Game::LevelStarView>("LevelStarView");
  }
};

TEST_F(LevelStarViewTest, ProgressThenClaimPaysMovesTheChainAndTheLastClaimEndsIt) {
  auto* user = Game::UserData::instance();
  const auto& rows = Tables().LevelStarConfig();
  const auto* first = rows.DataList().front();
  user->progressStarId = first->Id();
  // Three stars short of the first task, so the dialog must show the progress side and not the
  // reward side.
  user->starCount = first->Star() - 3;
  Open(1);
  auto* stars = Stars();
  ASSERT_NE(stars, nullptr);
  EXPECT_TRUE(stars->progressRoot()->gameObject().activeSelf());
  EXPECT_FALSE(stars->rewardRoot()->gameObject().activeSelf());
  EXPECT_EQ(stars->progressText()->text(), std::to_string(first->Star() - 3) + "/" + std::to_string(first->Star()));
  EXPECT_NEAR(stars->slider()->value(), float(first->Star() - 3) / first->Star(), 1e-4f);
  // The dialog has a fixed set of reward cells; those beyond the number of rewards in the row must
  // be hidden.
  for (size_t k = 0; k < stars->rewardList().size(); ++k)
    EXPECT_EQ(stars->rewardList()[k]->gameObject()->activeSelf(), k < first->RewardItems().size()) << k;
  // Enough stars for two tasks: the claim moves on to a task already reached.
  const auto* second = rows.GetOrDefault(first->Id() + 1);
  ASSERT_NE(second, nullptr);
  // Enough for the second task and, with it, the first. The claim therefore moves on to a task
  // that is itself ready, and the reward side has to stay up.
  user->starCount = second->Star();
  stars->Refresh();
  EXPECT_TRUE(stars->rewardRoot()->gameObject().activeSelf());
  // Read before the claim, so the payment is checked as a difference and does not depend on what
  // the player held.
  int coins = user->GetRes(first->RewardItems()[0]);
  stars->OnClaim();
  Step(2);
  EXPECT_EQ(user->progressStarId.value(), second->Id());
  EXPECT_EQ(user->GetRes(first->RewardItems()[0]), coins + first->RewardCounts()[0]);
  EXPECT_TRUE(stars->rewardRoot()->gameObject().activeSelf()) << "the next task is reached too";
  EXPECT_TRUE(ShownSoon("RewardView"));
  ui->Hide("RewardView");
  // The last task ends the chain: the dialog closes and the map's star button goes.
  const auto* last = rows.DataList().back();
  // Jumps straight to the last row instead of claiming the whole chain. With no row after it, the
  // claim sets the progress id to -1.
  user->progressStarId = last->Id();
  user->starCount = last->Star();
  stars->Refresh();
  stars->OnClaim();
  Step(3);
  EXPECT_EQ(user->progressStarId.value(), -1);
  EXPECT_FALSE(ui->IsViewActive("LevelStarView"));
  EXPECT_FALSE(view->starBtn()->gameObject()->activeSelf());
}

}  // namespace
