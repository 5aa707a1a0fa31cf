/*
 * Runs the level map screen: it owns the scroll map, the side buttons and the two flight effects,
 * and decides what the player sees on arrival. OnShow starts ShowRoutine, a coroutine that builds
 * the chapter, places view and pointer, and after a newly won level hands over to NewestLevelWon
 * for the stars and the walk to the next node. Both paths run GuideSteps. Effect callbacks can
 * outlive a show, so StopShowRoutine changes a shared generation number that the star callback
 * compares. Meanwhile, events registered between OnShow and OnHide keep the star and gift buttons
 * current.
 */
#include "screens/map/LevelView.h"

#include <algorithm>

#include "data/config/ConfigDataManager.h"
#include "data/config/RedDotType.h"
#include "data/config/Tables.h"
#include "data/player/GameData.h"
#include "data/player/GiftData.h"
#include "data/player/LevelData.h"
#include "data/player/MapData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/system/GuideSystem.h"
#include "data/system/RedDotSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/event/EventManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"
#include "screens/map/LevelOpenData.h"

namespace Game {

GAME_REGISTER_VIEW(LevelView);
ENG_REGISTER_VIEW_BINDINGS(LevelView, "Prefab/View/LevelView", LevelView::kBindings);

namespace {
Framework::UIManager* Ui() { return Framework::UIManager::instance(); }
// Null when the manager does not exist, in which case OnShow and OnHide skip their registrations.
Framework::EventManager* Events() {
  return Framework::EventManager::HasInstance() ? Framework::EventManager::instance() : nullptr;
}
RedDotSystem* RedDots() { return RedDotSystem::HasInstance() ? RedDotSystem::instance() : nullptr; }

template <class T>
std::unique_ptr<T> MakeBtn(eng::Transform* node) {
  auto btn = std::make_unique<T>();
  btn->Init(node);
  return btn;
}

// Does nothing if the state is already playing, so repeated refreshes do not restart a looping
// animation from its first frame.
void PlayState(eng::Animator* anim, const char* state) {
  if (anim && anim->controllerData() && anim->currentState() != state) anim->Play(state);
}
}  // namespace

void LevelView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(ENG_METHOD(this, OnClose));
  m_BtnFight = MakeBtn<TipsBtn>(BindNode("Content/BtnFight"));
  m_BtnGift = MakeBtn<TextTipsBtn>(BindNode("Content/BtnGift"));
  m_BtnStar = MakeBtn<StarBtn>(BindNode("Content/BtnStar"));
  Bind<eng::Button>("Content/BtnFight")->onClick.AddListener([] { Ui()->Show(Framework::ViewConst::PetFightView); });
  Bind<eng::Button>("Content/BtnSkill")->onClick.AddListener([] { Ui()->Show(Framework::ViewConst::BubbleSkillView); });
  Bind<eng::Button>("Content/BtnGift")->onClick.AddListener([] { Ui()->Show(Framework::ViewConst::GiftUnlockView); });
  Bind<eng::Button>("Content/BtnStar")->onClick.AddListener([] { Ui()->Show(Framework::ViewConst::LevelStarView); });
  m_Presenter = std::make_unique<LevelViewPresenter>();
  m_Presenter->Init(this);
  m_LevelScrollMap = std::make_unique<LevelScrollMap>();
  m_LevelScrollMap->Init(BindNode("ScrollView"));
  m_EffectController = std::make_unique<StarEffectController>();
  // Both effect controllers share the EffectContent node.
  m_EffectController->Init(BindNode("EffectContent"));
  m_GiftEffectController = std::make_unique<GiftEffectController>();
  m_GiftEffectController->Init(BindNode("EffectContent"));
  m_PetFightCheck = [] { return PetData::instance()->NoFightPets(); };
}

void LevelView::OnShow() {
  Ui()->Show(Framework::ViewConst::InfoView, nullptr);
  m_LevelScrollMap->OnShow();
  // Ends a run left from an earlier show, so at most one routine drives the map.
  StopShowRoutine();
  // Set before the start, so that a routine which finishes at once, as it does without a chapter,
  // has the last word and leaves the flag false.
  m_RoutineRunning = true;
  m_ShowRoutine = StartCoroutine(ShowRoutine());
  RefreshStarBtn();
  RefreshGiftBtn();
  if (auto* events = Events()) {
    events->Register<Event::LevelStarProcessEvent>(ENG_METHOD(this, OnLevelStarProcess));
    events->Register<Event::GiftStoreEvent>(ENG_METHOD(this, OnGiftStore));
    events->Register<Event::GiftStateEvent>(ENG_METHOD(this, OnGiftState));
  }
  if (auto* dots = RedDots()) {
    dots->AddCheckFunction(cfg::RedDotType::PetFight, m_PetFightCheck);
    dots->AddListener(cfg::RedDotType::PetFight, m_BtnFight->tips());
  }
}

void LevelView::OnHide() {
  Ui()->Hide(Framework::ViewConst::InfoView);
  // The routine stops before the map is hidden, so it cannot go on moving a map that has been shut
  // down.
  StopShowRoutine();
  m_LevelScrollMap->OnHide();
  if (auto* events = Events()) {
    events->UnRegister<Event::LevelStarProcessEvent>(ENG_METHOD(this, OnLevelStarProcess));
    events->UnRegister<Event::GiftStoreEvent>(ENG_METHOD(this, OnGiftStore));
    events->UnRegister<Event::GiftStateEvent>(ENG_METHOD(this, OnGiftState));
  }
  if (auto* dots = RedDots()) {
    dots->RemoveCheckFunction(cfg::RedDotType::PetFight);
    dots->RemoveListener(cfg::RedDotType::PetFight, m_BtnFight->tips());
  }
}

void LevelView::StopShowRoutine() {
  // Stopping the coroutine does not recall callbacks already given to the star effect. Raising the
  // number disowns them: one started under 4 finds 5 and returns.
  ++*m_RoutineGeneration;
  if (m_ShowRoutine) StopCoroutine(m_ShowRoutine);
  m_ShowRoutine = {};
  m_RoutineRunning = false;
}

void LevelView::OnClose() {
  Hide();
  Ui()->Show(Framework::ViewConst::HallMenuView, nullptr);
}

// ---- the show routine ----

eng::Routine LevelView::ShowRoutine() {
  MapInfo* chapter = MapData::instance()->GetCurMapInfo();
  if (!chapter) {
    eng::Log::Warning("the level map opened without a chapter");
    m_RoutineRunning = false;
    co_return;
  }
  LevelScrollMap* map = m_LevelScrollMap.get();
  m_StarArrivals.clear();
  map->LoadMaps();
  int current = LevelData::instance()->currentLevel.value();
  // A current level beyond this chapter lands on its last node: in a chapter of levels 11 to 20,
  // level 21 gives index 9.
  int currentIndex = map->ClampedIndex(current);
  const GameData& game = *GameData::instance();
  bool fromGame = LevelOpenData::instance()->openType == LevelOpenType::Game;
  // Three arrivals are told apart. Coming from elsewhere, or having won the chapter's end level,
  // centres on the current node. A win with isPassCurrentLast plays the star and walk sequence.
  // Other returns from a game, such as a loss, restore the stored scroll position. The end level
  // is tested first, so winning level 20 of 11 to 20 skips the walk even with isPassCurrentLast
  // set.
  if (!fromGame || (game.isWin && game.level == chapter->endLevel)) {
    map->SetPosition(currentIndex);
    map->SetPointerPosition(currentIndex);
  } else if (game.isWin && game.isPassCurrentLast) {
    // NewestLevelWon runs the guides itself, so this branch returns before the shared call below.
    co_await NewestLevelWon(game.level);
    m_RoutineRunning = false;
    co_return;
  } else {
    map->SetLastPosition();
    map->SetPointerPosition(currentIndex);
  }
  co_await GuideSteps();
  m_RoutineRunning = false;
}

// Plays a fresh win in strict order: centre on the passed node, fly its stars to the star button,
// walk the pointer to the next node, run the guides, then open the next level. Each step waits for
// the one before.
eng::Routine LevelView::NewestLevelWon(int passed) {
  LevelScrollMap* map = m_LevelScrollMap.get();
  int p = map->mapInfo().GetIndex(passed);
  map->SetPosition(p);
  LevelInfo record = LevelData::instance()->GetLevelInfo(passed);
  map->SetPointerPosition(p);
  // Held weakly and compared by value, so the star callback recognises both a destroyed view,
  // where the lock fails, and a later show, where the number differs. It must ask before touching
  // the view or the node.
  std::weak_ptr<int> generation = m_RoutineGeneration;
  int mine = *m_RoutineGeneration;
  auto still = [generation, mine] {
    auto g = generation.lock();
    return g && *g == mine;
  };
  LevelItem* node = map->GetLevelItem(passed);
  // With no stars to fly, or no node built for the level, a short pause stands in for the effect.
  if (record.starCount <= 0 || !node) {
    eng::WaitForSeconds pause{0.1f};
    co_await pause;
  } else {
    // The node starts with empty stars and regains each one as its callback reports index k.
    node->SetStarEmpty();
    // Shared with the callback because that may run after this coroutine's frame is gone; a plain
    // local would then dangle.
    auto starsDone = std::make_shared<bool>(false);
    int count = std::min(record.starCount, 3);
    eng::Vector3 end = m_BtnStar->transform()->position();
    float began = eng::Time::time();
    m_EffectController->ShowEffect(count, node->GetStarPosList(), end,
                                   [this, node, count, starsDone, still, began](int k) {
                                     if (!still()) return;
                                     m_StarArrivals.push_back(eng::Time::time() - began);
                                     node->SetStarActive(k);
                                     // Index count - 1 ends the wait: with 2 stars that is k = 1.
                                     // The branch above guarantees at least one star, so such an
                                     // index exists.
                                     if (k == count - 1) *starsDone = true;
                                   });
    // A named wait: a temporary in a co_await is destroyed twice by this compiler.
    eng::WaitUntil landed{[starsDone] { return *starsDone; }};
    co_await landed;
  }
  // The chapter's last node has no successor here: with 10 levels, last is 9, and p = 9 skips both
  // the walk and the level dialog.
  int last = map->mapInfo().GetLevelCount() - 1;
  if (p + 1 <= last) {
    // Should the chapter's points leave the next node outside the window, bring it in
    // first: the walk must end on a node the player can see.
    if (!map->GetLevelItem(passed + 1)) map->SetPosition(p + 1);
    auto arrived = std::make_shared<bool>(false);
    map->DoPointerMove(p, p + 1, false, [arrived] { *arrived = true; });
    eng::WaitUntil walked{[arrived] { return *arrived; }};
    co_await walked;
  }
  co_await GuideSteps();
  // Comes after the guides have been awaited, so the dialog does not open while one is still
  // running.
  if (p + 1 <= last) map->OnLevelChoose(passed + 1);
  co_await eng::NextFrame{};
}

// Shows the three guides one after another, each awaited before the next. Without a guide system
// only the two frame waits remain.
eng::Routine LevelView::GuideSteps() {
  co_await eng::NextFrame{};
  if (GuideSystem::HasInstance()) {
    auto* guides = GuideSystem::instance();
    co_await guides->ShowGuide(GuideSystem::GuideId::LevelMenuTop);
    co_await guides->ShowGuide(GuideSystem::GuideId::LevelMenuBottom);
    co_await guides->ShowGuide(GuideSystem::GuideId::LevelStart);
  }
  co_await eng::NextFrame{};
}

// ---- buttons ----

void LevelView::RefreshStarBtn() {
  eng::GameObject* go = m_BtnStar->gameObject();
  if (!go) return;
  auto* user = UserData::instance();
  // Asked before the row lookup, so a finished chain hides the button instead of logging a missing
  // row.
  if (user->IsStarProgressDone()) {
    go->SetActive(false);
    return;
  }
  go->SetActive(true);
  const auto* row =
      Framework::ConfigDataManager::Instance().tables->LevelStarConfig().GetOrDefault(user->progressStarId.value());
  if (!row) {
    eng::Log::WarningF("no star reward {0}", user->progressStarId.value());
    return;
  }
  int stars = user->starCount.value();
  if (eng::Text* text = m_BtnStar->text()) text->SetText(eng::Format("{0}/{1}", stars, row->Star()));
  // The same comparison as in LevelStarView::Refresh, so the tip lights when that view would offer
  // the claim. The text is not capped and can read 25/20.
  bool reached = stars >= row->Star();
  if (eng::Transform* tips = m_BtnStar->tips()) tips->gameObject().SetActive(reached);
  PlayState(m_BtnStar->anim(), reached ? "Active" : "Idle");
}

void LevelView::RefreshGiftBtn() {
  auto* gifts = GiftData::instance();
  int count = 0;
  bool attention = false;
  for (const auto& gift : gifts->GetGiftList()) {
    // Empty slots are skipped here but still count in the total below: two gifts in a list of four
    // read 2/4.
    if (!gift || gift->id <= 0) continue;
    ++count;
    // A single gift that is still locked, or that GiftData says can be unlocked, is enough to
    // light the button.
    if (!gift->unlock || gifts->IsGiftCanUnlock(gift.get())) attention = true;
  }
  PlayState(m_BtnGift->anim(), attention ? "Active" : "None");
  if (eng::Transform* tips = m_BtnGift->tips()) tips->gameObject().SetActive(attention);
  if (eng::Text* text = m_BtnGift->text())
    text->SetText(eng::Format("{0}/{1}", count, static_cast<int>(gifts->GetGiftList().size())));
}

void LevelView::OnLevelStarProcess(const Event::LevelStarProcessEvent&) { RefreshStarBtn(); }
void LevelView::OnGiftState(const Event::GiftStateEvent&) { RefreshGiftBtn(); }
void LevelView::OnGiftStore(const Event::GiftStoreEvent& e) {
  // The count changes at once and does not wait for the icon's flight to the button.
  RefreshGiftBtn();
  eng::Transform* button = m_BtnGift->transform();
  // The gift dialog may be gone by now; without its icon there is nothing to fly.
  if (e.target && button) m_GiftEffectController->ShowEffect(*e.target, button->position(), {});
}

}  // namespace Game
