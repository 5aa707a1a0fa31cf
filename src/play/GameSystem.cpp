/*
 * Runs a level from loading to leaving. Load binds the views, finds the scene nodes, builds the
 * board and reads the level data; Activate then connects the listeners and either starts the level
 * or sends the player back. StartGame leads through a chain of callbacks: the board scrolls in,
 * the pass condition shows, the launcher is filled and chosen boosters play before the guide step.
 * Timers and tweens of that chain belong to LevelScope, which is stopped on restart, deactivation
 * and unload so that they cannot reach into a board being taken down.
 */
#include "play/GameSystem.h"

#include <cstdio>

#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/BubbleResHandler.h"
#include "board/BubbleScoreController.h"
#include "board/ChainFactory.h"
#include "board/ColorBubble.h"
#include "board/LevelConfigData.h"
#include "board/MapEventType.h"
#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/GameData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "data/system/ToastSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/TransformTweens.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/Templates.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ModuleSwitch.h"
#include "framework/core/UpdateManager.h"
#include "framework/event/BubbleSkillInfoChangeEvent.h"
#include "framework/event/EventManager.h"
#include "framework/event/GameResChangeEvent.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "play/BubbleFallController.h"
#include "play/LevelEffectController.h"
#include "play/PlayRandom.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "play/PlayTweenHooks.h"
#include "screens/level/BuyToContinueView.h"
#include "screens/level/CancelPropsView.h"
#include "screens/level/GameView.h"
#include "screens/level/LoseView.h"
#include "screens/level/MaskView.h"
#include "screens/level/MenuView.h"
#include "screens/level/PassConditionView.h"
#include "screens/level/QuitConfirmView.h"
#include "screens/level/WinEffectView.h"
#include "screens/level/WinView.h"
#include "services/analytics/GameAnalytics.h"

namespace Game {

namespace {

using Framework::UIManager;

// Returns null when there is no UI manager, so callers have to check, as during shutdown.
UIManager* Views() { return UIManager::HasInstance() ? UIManager::instance() : nullptr; }

template <class T>
T* ViewOf() {
  // Null without a UI manager, and the code below treats each view as optional for that reason.
  UIManager* ui = Views();
  return ui ? ui->GetView<T>() : nullptr;
}

eng::Transform* ChildOf(eng::GameObject* root, const char* path) {
  return root ? root->transform().Find(path) : nullptr;
}

// UI nodes live in screen pixels; the board and its effects in world units.
eng::Vector3 UiToWorld(eng::Transform* uiNode) {
  eng::Vector3 p = uiNode->position();
  // Without a main camera there is nothing to convert with, so the position is passed through
  // unchanged.
  return eng::Camera::main() ? eng::Camera::MainScreenToWorld({p.x, p.y, 0}) : p;
}

}  // namespace

GameSystem::GameSystem() = default;

GameSystem::~GameSystem() {
  // Deactivate removes the listeners bound to this object, so it runs first when the level is
  // still active.
  if (m_active) Deactivate();
  ClearViewBindings();
  if (m_scope) m_scope->Stop();
  // Cleared only if it still points here, since another GameSystem may have become current
  // meanwhile.
  if (s_current == this) s_current = nullptr;
}

// ---- load ----

eng::Routine GameSystem::Load() {
  // Both flags are reset before anything can stop the load early. Activate reads m_hasLevel as
  // false after such a stop and takes the failure path.
  m_isControllable = false;
  m_hasLevel = false;
  GameData::instance()->ResetFightData();
  // Emptied here and filled again in BuildBoard, so no pointer to an earlier board's objects stays
  // in it during the load.
  m_shotContext = {};
  BindViews();
  co_await eng::WaitFrames{1};

  if (!FindSceneRoot()) co_return;
  PlayTweenHooks::Install();
  m_bubbleFactory = std::make_unique<BubbleFactory>();
  // The container and the template loader are set before InitFactoryBubbles, so that both are in
  // place when it runs.
  m_bubbleFactory->SetBubbleContainer(m_bubbleContainer.get());
  m_bubbleFactory->SetTemplateLoader([this](const std::string& address) { return LoadBubbleTemplate(address); });
  co_await m_bubbleFactory->InitFactoryBubbles();
  m_chainFactory = std::make_unique<ChainFactory>();
  m_chainFactory->SetChainContainer(m_bubbleContainer.get());
  co_await m_chainFactory->InitFactoryChains();
  BuildBoard();
  co_await InitGame();
}

void GameSystem::BindViews() {
  m_gameView = ViewOf<GameView>();
  m_winEffectView = ViewOf<WinEffectView>();
  m_quitConfirmView = ViewOf<QuitConfirmView>();
  m_cancelPropsView = ViewOf<CancelPropsView>();
  m_LoseView = ViewOf<LoseView>();
  m_winView = ViewOf<WinView>();
  m_passConditionView = ViewOf<PassConditionView>();
  m_buyToContinueView = ViewOf<BuyToContinueView>();
  // The menu and the mask belong to the game view, so they are null when that view is.
  m_menuView = m_gameView ? m_gameView->menuView() : nullptr;
  m_maskView = m_gameView ? m_gameView->maskView() : nullptr;
  // These callbacks capture this, so each one added here needs a matching reset in
  // ClearViewBindings.
  if (m_quitConfirmView) {
    m_quitConfirmView->OnRestart = [this] { OnQuitRestart(); };
    m_quitConfirmView->OnAdClick = [this] { OnAdRestart(); };
    m_quitConfirmView->OnConfirmBack = [this] { OnConfirmBack(); };
    m_quitConfirmView->OnQuitCancel = [this] { OnQuitCancel(); };
  }
  if (m_maskView) m_maskView->OnClick = [this] { OnMaskViewClick(); };
  if (m_cancelPropsView) m_cancelPropsView->OnCancel = [this] { OnCancelProps(); };
  if (m_LoseView) {
    m_LoseView->OnRetry = [this] { OnRetry(); };
    m_LoseView->OnFailClose = [this] { OnFailClose(); };
  }
  if (m_menuView) {
    m_menuView->OnBack = [this] { OnBack(); };
    m_menuView->OnSkillBubbleChoose = [this](int id) { OnSkillBubbleChoose(id); };
  }
}

// The views outlive the module, so nothing of this controller may stay in them.
void GameSystem::ClearViewBindings() {
  if (!Views()) return;
  // The stored pointer is compared with the manager's current view before it is used. If the view
  // has been replaced or removed, the pointer may be stale and must not be followed.
  if (ViewOf<QuitConfirmView>() == m_quitConfirmView && m_quitConfirmView)
    m_quitConfirmView->OnRestart = m_quitConfirmView->OnAdClick = m_quitConfirmView->OnConfirmBack =
        m_quitConfirmView->OnQuitCancel = nullptr;
  if (ViewOf<GameView>() == m_gameView && m_gameView) {
    if (m_maskView) m_maskView->OnClick = nullptr;
    if (m_menuView) {
      m_menuView->OnBack = nullptr;
      m_menuView->OnSkillBubbleChoose = nullptr;
    }
  }
  if (ViewOf<CancelPropsView>() == m_cancelPropsView && m_cancelPropsView) m_cancelPropsView->OnCancel = nullptr;
  if (ViewOf<LoseView>() == m_LoseView && m_LoseView) m_LoseView->OnRetry = m_LoseView->OnFailClose = nullptr;
}

// The dialogs of this level's end must not stay up over the next screen.
void GameSystem::HideLevelDialogs() {
  UIManager* ui = Views();
  if (!ui) return;
  for (const char* name : {"BuyToContinueView", "QuitConfirmView", "WinEffectView", "LoseView"})
    if (ui->IsViewActive(name)) ui->Hide(name);
  if (m_winView && ViewOf<WinView>() == m_winView && ui->IsViewActive("WinView")) m_winView->Close();
  // InfoView is hidden only when the flag says this level opened it; one that is up for another
  // reason stays.
  if (m_showedInfoView && ui->IsViewActive("InfoView")) ui->Hide("InfoView");
  m_showedInfoView = false;
  ShowPauseButton(true);
}

// Without the scene the level has no board: activation then sends the player back to the
// map, as for a layout that cannot be read.
bool GameSystem::FindSceneRoot() {
  eng::GameObject* root = eng::GameObject::Find("GameRoot");
  const char* paths[] = {"Content", "Content/BubbleContainer", "Content/DropContainer", "Content/EffectContainer",
                         "Content/EmitContainer"};
  // All paths are checked before any handle is stored or object created, so a failed search
  // changes nothing. The lookups below can then count on every node being there.
  for (const char* path : paths) {
    if (!root || !ChildOf(root, path)) {
      eng::Log::Error(std::string("scene Game lacks GameRoot/") + (root ? path : ""));
      return false;
    }
  }
  m_root = eng::Handle<eng::GameObject>(root);
  if (auto* rect = dynamic_cast<eng::RectTransform*>(&root->transform())) rect->SetPivot({0.5f, 0.5f});
  m_bubbleContent = eng::Handle<eng::Transform>(ChildOf(root, "Content"));
  m_bubbleContainer = eng::Handle<eng::Transform>(ChildOf(root, "Content/BubbleContainer"));
  m_dropContainer = eng::Handle<eng::Transform>(ChildOf(root, "Content/DropContainer"));
  m_effectContainer = eng::Handle<eng::Transform>(ChildOf(root, "Content/EffectContainer"));
  m_emitContainer = eng::Handle<eng::Transform>(ChildOf(root, "Content/EmitContainer"));
  // The scope and the fall controller sit under the level's root, so they go away with the scene.
  // That is why they are held by handles.
  eng::GameObject* scope = eng::GameObject::Create("LevelScope", &root->transform());
  m_scopeObject = eng::Handle<eng::GameObject>(scope);
  m_scope = eng::Handle<LevelScope>(scope->AddComponent<LevelScope>());
  m_falls = eng::Handle<BubbleFallController>(scope->AddComponent<BubbleFallController>());
  eng::GameObject* templates = eng::GameObject::Create("BubbleTemplates", &root->transform());
  // The parent is inactive, so the templates placed under it stay out of the visible scene.
  templates->SetActive(false);
  m_templates = eng::Handle<eng::GameObject>(templates);
  return true;
}

// A bubble kind without its template yet is drawn from its sprite, one cell wide.
const eng::GameObject* GameSystem::LoadBubbleTemplate(const std::string& address) {
  eng::Transform* parent = m_templates ? &m_templates->transform() : nullptr;
  if (eng::Templates::Exists(address)) return eng::Templates::Instantiate(address, parent);
  // Takes the part after the last slash: "a/b/Red" gives "Red". Without a slash rfind returns
  // npos, adding 1 wraps to 0, and the whole address is the name.
  std::string name = address.substr(address.rfind('/') + 1);
  auto sprite = eng::LoadSpriteAsset("Sprites/Bubble/" + name);
  if (!sprite) return nullptr;
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  // The factory resets the root's scale, so the sprite's own scale sits on a child.
  eng::GameObject* body = eng::GameObject::Create("Body", &go->transform());
  auto* r = body->AddComponent<eng::SpriteRenderer>();
  r->sprite = sprite;
  r->sortingOrder = 2;
  // Bubble sprites are drawn 128 px a cell (the boss covers three).
  float scale = Bubble::Width * sprite->pixelsPerUnit / 128.0f;
  // For a 128 px sprite at 100 pixels per unit, the natural width is 1.28 units; the scale of
  // Width * 100 / 128 brings it to exactly Bubble::Width.
  body->transform().SetLocalScale({scale, scale, 1});
  return go;
}

void GameSystem::BuildBoard() {
  eng::Transform* container = m_bubbleContainer.get();
  // The controllers are created before the map because the map is given plain pointers to them.
  // This object owns them all, so replacing one means setting the map's pointer again.
  m_emitController = std::make_unique<LevelEmitController>(m_emitContainer.get(), m_scope.get());
  m_emitController->SetBubbleFactory(m_bubbleFactory.get());
  m_emitController->m_playSfx = [](const std::string& s) { PlaySfx(s); };
  m_emitController->m_controllerView->m_isPointerOverUI = [this] { return IsPointerOverUI(); };
  m_emitController->HideControllerView();
  m_emitController->OnEmitBubbleChange = [this](Bubble* b) { OnEmitBubbleChange(b); };
  m_emitController->OnCancelProps = [this] { OnCancelProps(); };

  m_effectController = std::make_unique<LevelEffectController>(m_effectContainer.get());
  m_effectController->m_bubbleContainer = container;
  m_effectController->SetPlaySfx([](const std::string& s) { PlaySfx(s); });
  m_scoreController = std::make_unique<BubbleScoreController>(m_effectContainer.get());

  m_bubbleMap = std::make_unique<BubbleMap>(container, kContainerWidth);
  m_bubbleMap->SetDropContainer(m_dropContainer.get());
  m_bubbleMap->SetEffectContainer(m_effectContainer.get());
  // The fly targets are UI marks; the board flies in world units, so it gets world proxies.
  m_bubbleMap->SetFlyEndPosition(&eng::GameObject::Create("DragonFlyEnd", m_effectContainer.get())->transform());
  m_bubbleMap->SetStarEndPosition(&eng::GameObject::Create("StarFlyEnd", m_effectContainer.get())->transform());
  // The height comes from the rect when the content node is a RectTransform; any other transform
  // gets the default height.
  auto* contentRect = dynamic_cast<eng::RectTransform*>(m_bubbleContent.get());
  m_bubbleMap->SetBubbleContent(m_bubbleContent.get(),
                                contentRect ? contentRect->rect().height : kDefaultContentHeight);
  m_bubbleMap->bubbleFactory = m_bubbleFactory.get();
  m_bubbleMap->chainFactory = m_chainFactory.get();
  m_bubbleMap->bubbleEffectController = m_effectController.get();
  m_bubbleMap->bubbleScoreController = m_scoreController.get();
  m_bubbleMap->m_emitController = m_emitController.get();
  m_bubbleMap->m_fallDriver = m_falls.get();
  m_bubbleMap->m_playSfx = [](const std::string& s) { PlaySfx(s); };

  m_shotContext.scope = m_scope.get();
  m_shotContext.launcher = m_emitController.get();
  m_shotContext.effects = m_effectController.get();
  m_shotContext.falls = m_falls.get();
  // Registered last, once the context's four pointers are filled, because each handler is
  // constructed with that context.
  m_fireBubbleHandlerManager.RegisterLevelHandlers(m_shotContext);
}

eng::Routine GameSystem::InitGame() {
  PlayBgm("Audio/game/musicNei");
  if (m_menuView) {
    m_menuView->InitAudio();
    m_menuView->HideSecondMenu();
    m_menuView->UpdateRes();
  }
  co_await eng::WaitFrames{1};
  GameData* data = GameData::instance();
  auto request = LevelConfigData::GetLevelDataAsync(data->level);
  while (!request->IsDone()) co_await eng::WaitFrames{1};
  // Returning here leaves m_hasLevel false, so Activate shows the load failure instead of
  // starting.
  if (!request->Result()) {
    eng::Log::Error(request->error());
    co_return;
  }
  // Copied into GameData, so the level data does not depend on the request, which ends with this
  // routine.
  data->levelData = *request->Result();
  if (m_gameView) m_gameView->SetPassType(data->levelData.passType);
  m_hasLevel = true;
}

// ---- activation ----

void GameSystem::Activate() {
  // A second call would add every listener again.
  if (m_active) return;
  // Set before the failure branch below, so Deactivate also removes the listeners of a level that
  // failed to load.
  m_active = true;
  s_current = this;
  auto* bus = Framework::EventManager::instance();
  bus->Register<Event::BubbleSkillInfoChangeEvent>(ENG_METHOD(this, OnBubbleInfoChange));
  bus->Register<Event::GameResChangeEvent>(ENG_METHOD(this, OnGameResChangeEvent));
  WireBoardListeners(true);
  GameData::instance()->bubbleSkillId.onDataChange.Add(ENG_METHOD(this, OnBubbleSkillChange));
  Framework::UpdateManager::instance()->AddUpdate(ENG_METHOD(this, OnUpdate));
  BubbleResHandler::SetSink(&m_resourceSink);
  RegisterAd();
  LoadAd();
  m_isEditorModel = GameData::instance()->isEditorModel;
  if (m_menuView) {
    m_menuView->UpdatePetInfo(nullptr);
    m_menuView->UpdatePetFightList();
  }
  // Covers both ways a load can fall short: no scene nodes, hence no board, or a board without
  // readable level data.
  if (!m_hasLevel || !m_bubbleMap) {
    OnLevelLoadFailed();
    return;
  }
  StartGame();
}

void GameSystem::Deactivate() {
  if (!m_active) return;
  // Done while the level still counts as active and before any listener is removed.
  ReturnLoadedSkill();
  m_active = false;
  // The managers are asked for only while they exist, since this also runs from the destructor.
  if (Framework::EventManager::HasInstance()) {
    auto* bus = Framework::EventManager::instance();
    bus->UnRegister<Event::BubbleSkillInfoChangeEvent>(ENG_METHOD(this, OnBubbleInfoChange));
    bus->UnRegister<Event::GameResChangeEvent>(ENG_METHOD(this, OnGameResChangeEvent));
  }
  WireBoardListeners(false);
  GameData::instance()->bubbleSkillId.onDataChange.Remove(ENG_METHOD(this, OnBubbleSkillChange));
  if (Framework::UpdateManager::HasInstance())
    Framework::UpdateManager::instance()->RemoveUpdate(ENG_METHOD(this, OnUpdate));
  // The sink is shared, so it is cleared only when it is still this level's own and not one set
  // since.
  if (BubbleResHandler::sink() == &m_resourceSink) BubbleResHandler::SetSink(nullptr);
  UnRegisterAd();
  HideLevelDialogs();
  // A restart by advert is paid for by the level it was granted for only.
  GameData::instance()->isUseAd = false;
  if (m_scope) m_scope->Stop();
  m_SimulateDragRoutine = {};
  // A banner still up would call back into a level that is gone.
  if (UIManager* ui = Views()) ui->Hide("PassConditionView");
  if (s_current == this) s_current = nullptr;
}

void GameSystem::WireBoardListeners(bool add) {
  BubbleMap* map = m_bubbleMap.get();
  if (!map) return;
  namespace M = MapEventType;
  // Map events are removed by id alone, so this list must name every id registered below. An id
  // missing here would leave a lambda holding this in the map. The score listener is matched by
  // its method instead.
  if (!add) {
    for (int id : {M::BUBBLE_ADD, M::BUBBLE_DEL, M::DRAGON_SAVE, M::ACTIVE_CLEAR, M::BOSS_KILL})
      map->UnRegisterMapEvent(id);
    map->UnRegisterScoreEvent(ENG_METHOD(this, OnScoreAddEvent));
    return;
  }
  map->RegisterMapEvent(M::BUBBLE_ADD, [this](const MapEvent& e) { OnBubbleAddEvent(e); });
  map->RegisterMapEvent(M::BUBBLE_DEL, [this](const MapEvent& e) { OnBubbleDelEvent(e); });
  map->RegisterScoreEvent(ENG_METHOD(this, OnScoreAddEvent));
  map->RegisterMapEvent(M::DRAGON_SAVE, [this](const MapEvent& e) { OnDragonSaveEvent(e); });
  map->RegisterMapEvent(M::ACTIVE_CLEAR, [this](const MapEvent& e) { OnActiveBubbleClearEvent(e); });
  map->RegisterMapEvent(M::BOSS_KILL, [this](const MapEvent& e) { OnBossBubbleKillEvent(e); });
}

void GameSystem::UnLoad() {
  m_isControllable = false;
  // Stopped first, so no timer or tween of the level works on bubbles while they are being
  // released.
  if (m_scope) m_scope->Stop();
  if (m_bubbleMap) {
    m_bubbleMap->m_bubbleEventCount = 0;
    m_bubbleMap->ReleaseAllBubbles();
    m_bubbleMap->ReleaseAllChains();
  }
  if (m_emitController) m_emitController->Reset();
  // The factories are emptied after the board has given up its bubbles and chains.
  if (m_bubbleFactory) m_bubbleFactory->ReleaseFactoryBubbles();
  if (m_chainFactory) m_chainFactory->ReleaseFactoryChains();
  m_hasLevel = false;
  // This coroutine is stopped by its own handle because it is not started through m_scope.
  // Clearing the handle keeps a later call from stopping it twice.
  if (m_waitToLoadAdVideoRoutine) {
    StopCoroutine(m_waitToLoadAdVideoRoutine);
    m_waitToLoadAdVideoRoutine = {};
  }
}

// ---- a level's start ----

void GameSystem::StartGame() {
  GameData* data = GameData::instance();
  const LevelConfig& levelData = data->levelData;
  PlayBgm("Audio/game/musicNei");
  char name[32];
  // Padded to three digits: level 7 becomes "level-007", and level 1234 keeps all four. The buffer
  // holds any int.
  std::snprintf(name, sizeof name, "level-%03d", data->level);
  GameAnalytics::StartLevel(name);
  if (data->isChooseAdd5) GameAnalytics::Use("item_add5", 1, 25);
  if (data->isChooseSuperEmit()) GameAnalytics::Use("item_super_emit", 1, 50);
  CheckSetSkillBubbleWithLevel();
  if (m_isEditorModel) data->RefillTestSkills();

  data->hasEmitted = false;
  // Read once at the start, so the level keeps this answer even if the player's infinite life
  // changes during play.
  m_chargeInfiniteLife = UserData::instance()->infiniteLife.value();
  m_isControllable = false;
  m_isDragging = false;
  m_bubbleMap->comboCount = 0;
  // The board is filled before the goal count is taken below, as those counts are read from the
  // map.
  m_bubbleMap->InitBubbles(levelData, levelData.bubbleInfos);
  m_bubbleMap->InitChains(levelData.chainInfos);
  m_emitController->Reset();
  m_emitController->SetEmitCount(levelData.fireBubbleCount);

  data->levelProcessCount = 0;
  // The goal depends on passType: 2 counts bosses, 1 counts active bubbles, and any other value
  // takes the map's remaining dragon count.
  data->allLevelProcessCount = levelData.passType == 2   ? m_bubbleMap->GetBossBubbleCount()
                               : levelData.passType == 1 ? m_bubbleMap->GetActiveBubbleCount()
                                                         : m_bubbleMap->m_leftDragonBubbleCount;
  data->score = 0;
  if (m_gameView) {
    m_gameView->HideInfo();
    m_gameView->SetScore(0, data->starProcess(), data->starCount());
    m_gameView->SetStarProcessPosition(data->star1Process(), data->star2Process());
    m_gameView->SetAllLevelProcessCount(data->allLevelProcessCount);
    m_gameView->SetSaveLevelProcessCount(data->levelProcessCount);
    // The fly targets are placed at each start from where the UI marks are now, converted to world
    // units.
    if (m_gameView->dragonFlyEndRoot)
      m_bubbleMap->GetFlyEndPosition()->SetPosition(UiToWorld(m_gameView->dragonFlyEndRoot));
    if (m_gameView->starFlyEndRoot)
      m_bubbleMap->GetStarEndPosition()->SetPosition(UiToWorld(m_gameView->starFlyEndRoot));
  }
  // The mask stays up during the intro; a tap on it speeds up the scroll, and UnlockInput takes it
  // down.
  ShowMask(true);
  StartShowBubbles();
}

void GameSystem::StartShowBubbles() {
  // Marks this start. A banner callback holding an older number is ignored, so a restart during
  // the banner does not run the next step twice.
  ++m_startSerial;
  m_emitController->HideControllerView();
  // The scroll begins at the origin and ends where the lowest row calls for.
  m_bubbleContainer->SetLocalPosition({0, 0, 0});
  m_currentMaxRow = m_bubbleMap->RecaculateMaxRow();
  m_scope->PostDelay(0.02f, eng::Action<>([this] {
                       eng::Vector3 target = m_bubbleMap->GetBubbleContainerPosition(m_currentMaxRow);
                       // The time is target.y / 15, so with linear easing the board rises at a
                       // steady 15 units a second whatever its height: a target.y of 30 takes 2
                       // seconds.
                       m_bubbleShowProcess =
                           LevelScope::Own(eng::DOLocalMove(*m_bubbleContainer, target, target.y / 15.0f)
                                               ->SetEase(eng::Ease::Linear)
                                               ->OnComplete(ENG_METHOD(this, OnBubbleShowEnd)));
                     }));
}

void GameSystem::OnBubbleShowEnd() {
  if (m_gameView) m_gameView->DoShowInfo();
  PlaySfx("Audio/game/ready_go");
  // Dropped once finished, so that taps on the mask have no tween left to speed up.
  m_bubbleShowProcess = nullptr;
  // The banner calls back on its own object; a restart meanwhile makes that call stale.
  int serial = m_startSerial;
  // Without the banner view, a scoped delay of the same named length leads to the same next step,
  // so the level still starts.
  if (m_passConditionView)
    m_passConditionView->Show([this, serial] {
      if (serial == m_startSerial) OnPassConditionEnd();
    });
  else m_scope->PostDelay(PassConditionView::kSeconds, ENG_METHOD(this, OnPassConditionEnd));
}

void GameSystem::OnPassConditionEnd() {
  // The banner is not part of the level's scope, so its callback can arrive after the level was
  // deactivated or its scene removed.
  if (!m_scope || !m_active) return;
  m_emitController->ShowControllerView();
  // Two plays of a level draw different colours, unless a fixed level seed (--seed) is set.
  PlayRandom::SeedLevel();
  // Runs after seeding, so that colours drawn while filling the launcher follow the new seed.
  m_emitController->InitLevel(GameData::instance()->level);
  m_emitController->InitEmitBubble(*m_bubbleMap, [this] { OnEmitBubbleInited(); });
}

void GameSystem::OnEmitBubbleInited() {
  // The board is told of the first bubble here; later changes reach it through OnEmitBubbleChange.
  if (Bubble* current = m_emitController->GetCurrentEmitBubble()) m_bubbleMap->OnEmitBubbleChange(current);
  UpdateFightPet();
  if (eng::Transform* p = m_emitController->GetEmitPoint()) m_bubbleMap->SetEmitPointPosition(p->position());
  m_scope->Run(ShowPropsEffect());
}

eng::Routine GameSystem::ShowPropsEffect() {
  GameData* data = GameData::instance();
  if (data->isChooseAdd5) {
    PlaySfx("Audio/game/item_game_active");
    // Reset before the effect starts, because the launcher view calls back at once when its nodes
    // are missing. Resetting afterwards would erase that signal and the wait below would never
    // end.
    m_propsStepDone = false;
    m_emitController->ShowAdd5Effect([this] {
      m_emitController->AddEmitCount(5);
      m_propsStepDone = true;
    });
    co_await eng::WaitUntil{[this] { return m_propsStepDone; }};
  }
  if (data->isChooseSuperEmit()) {
    PlaySfx("Audio/game/item_game_active");
    // The flag is shared by both boosters. The first wait is over by now, so it can be reused, and
    // the super bubble is made only after the five extra shots were added.
    m_propsStepDone = false;
    m_emitController->ShowSuperEmitEffect([this] {
      m_emitController->ChangeToSuper(*m_bubbleMap);
      m_propsStepDone = true;
    });
    co_await eng::WaitUntil{[this] { return m_propsStepDone; }};
  }
  DoShowGuide();
}

void GameSystem::UnlockInput() {
  m_isControllable = true;
  ShowMask(false);
}

void GameSystem::ShowMask(bool shown) {
  if (!m_maskView) return;
  if (shown) m_maskView->Show();
  else m_maskView->Hide();
}

void GameSystem::ClearLevelState() {
  // Stopping the scope comes first, so no scoped routine or tween runs on while the state below is
  // reset.
  if (m_scope) m_scope->Stop();
  m_SimulateDragRoutine = {};
  m_bubbleShowProcess = nullptr;
  m_scrollTween = nullptr;
  m_isDragging = false;
  if (m_bubbleMap) {
    m_bubbleMap->EndCalculateFinalPoint();
    // Set to zero by hand, since the level's routines were just stopped and can no longer bring
    // the count down.
    m_bubbleMap->m_bubbleEventCount = 0;
  }
  // Forgets pending falls without scoring them, unlike LandAll.
  if (m_falls) m_falls->Clear();
}

void GameSystem::RestartGame() {
  // Called before ResetFightData, while the level's data is still as the player left it.
  ReturnLoadedSkill();
  ClearLevelState();
  GameData::instance()->ResetFightData();
  PetData::instance()->CheckFightPetEnergy();
  if (m_menuView) {
    m_menuView->UpdateRes();
    m_menuView->UpdatePetInfo(nullptr);
    m_menuView->UpdatePetFightList();
  }
  // The old board is emptied before StartGame, which fills the same map object again instead of
  // building a new one.
  m_bubbleMap->ReleaseAllBubbles();
  m_bubbleMap->ReleaseAllChains();
  StartGame();
}

// ---- helpers of the in-level menu ----

void GameSystem::UpdateFightPet() {
  Bubble* current = m_emitController ? m_emitController->GetCurrentEmitBubble() : nullptr;
  // Only colour bubbles map to a pet. For any other bubble the function returns and the menu keeps
  // showing the last pet.
  if (!current || !dynamic_cast<ColorBubble*>(current) || !m_menuView) return;
  PetData* pets = PetData::instance();
  m_menuView->UpdatePetInfo(pets->GetFightPet(PetData::GetPetTypeByBubbleType(current->m_bubbleType)));
}

void GameSystem::OnEmitBubbleChange(Bubble* bubble) {
  if (UIManager* ui = Views()) ui->Hide("GuideView");
  m_bubbleMap->OnEmitBubbleChange(bubble);
  UpdateFightPet();
}

void GameSystem::OnMaskViewClick() {
  // Triples the speed of the scroll: 3 seconds still to go pass in 1. Taps outside the scroll do
  // nothing, as the tween is then null or inactive.
  if (m_bubbleShowProcess && m_bubbleShowProcess->IsActive()) m_bubbleShowProcess->SetTimeScale(3);
}

void GameSystem::OnGameResChangeEvent(const Event::GameResChangeEvent&) {
  if (m_menuView) m_menuView->UpdateRes();
}

void GameSystem::OnBubbleInfoChange(const Event::BubbleSkillInfoChangeEvent&) {
  if (m_menuView) m_menuView->UpdateSkillBubble();
}

void GameSystem::OnBubbleSkillChange(int) {
  if (m_menuView) m_menuView->UpdateSkillBubble();
}

void GameSystem::CheckSetSkillBubbleWithLevel() {
  GameData* data = GameData::instance();
  // A level without a row leaves the chosen skill as it was; the menu is refreshed either way.
  if (const auto* row = data->GetBubbleSkillCfgByLevel(data->level)) data->bubbleSkillId = row->Id();
  if (m_menuView) m_menuView->UpdateSkillBubble();
}

// ---- leaving ----

void GameSystem::GoBackToMap() {
  // The name is worked out now and captured by value, so the posted action does not use this
  // controller, which the switch unloads.
  std::string module = m_isEditorModel ? "GameEdit" : "Hall";
  // The switch unloads this module, so it runs next frame on the shared host, never inside
  // one of this controller's own callbacks.
  Post(eng::Action<>([module] { Framework::ModuleSwitch::Load(module, "Game"); }));
}

void GameSystem::OnLevelLoadFailed() {
  ToastSystem::instance()->Show(Framework::I18n::GetValue(kLevelLoadFailedKey));
  // Recorded as not won before leaving, so a win left from an earlier level does not carry over.
  GameData::instance()->isWin = false;
  GoBackToMap();
}

}  // namespace Game
