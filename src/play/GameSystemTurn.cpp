// The turn of GameSystem: input dispatch, aiming, firing, the shot handler's two callbacks,
// the scroll between turns and the board's notifications.
#include <algorithm>
#include <cmath>

#include "board/BombBubble.h"
#include "board/BubbleMap.h"
#include "board/FireBubble.h"
#include "board/LightningBubble.h"
#include "board/MapEvent.h"
#include "board/RainbowBubble.h"
#include "data/player/GameData.h"
#include "data/player/PetData.h"
#include "data/player/UserData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/motion/TransformTweens.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "framework/constant/GameConst.h"
#include "framework/ui/UIManager.h"
#include "play/GameSystem.h"
#include "play/LevelEffectController.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"
#include "screens/level/CancelPropsView.h"
#include "screens/level/GameView.h"
#include "screens/level/MenuView.h"
#include "screens/level/QuitConfirmView.h"
#include "services/analytics/GameAnalytics.h"

namespace Game {

namespace {

Framework::UIManager* Views() {
  return Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr;
}

// A null pointer gives false, since dynamic_cast of null yields null. Classes derived from these
// four match as well.
bool IsSkillBubble(const Bubble* b) {
  return dynamic_cast<const FireBubble*>(b) || dynamic_cast<const LightningBubble*>(b) ||
         dynamic_cast<const RainbowBubble*>(b) || dynamic_cast<const BombBubble*>(b);
}

}  // namespace

void GameSystem::OnUpdate() {
  if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) OnKeyBackClick();
  // Press, hold and release are tested in this order, so a tap that begins and ends within one
  // frame still aims before it fires.
  if (eng::Input::GetMouseButtonDown(0) && !m_isDragging) OnBeginDrag();
  if (eng::Input::GetMouseButton(0)) OnDrag();
  if (eng::Input::GetMouseButtonUp(0)) OnEndDrag();
}

void GameSystem::OnKeyBackClick() {
  Framework::UIManager* ui = Views();
  if (!m_isControllable || (ui && ui->IsViewActive("GuideView"))) return;
  eng::Log::Info("key escape");
  // A second press of the key closes the confirmation instead of opening the pause menu again.
  if (m_quitConfirmView && ui && ui->IsViewActive("QuitConfirmView")) {
    // As its close button does, so the music paused by the pause menu comes back.
    m_quitConfirmView->Cancel();
    return;
  }
  if (m_menuView) m_menuView->OnPauseClick();
}

bool GameSystem::IsPointerOverUI() const {
  eng::App* app = eng::App::TryCurrent();
  // Without a running app the event system is not touched and the pointer counts as off the UI.
  return app && eng::EventSystem::current().IsPointerOverGameObject();
}

eng::Vector3 GameSystem::PointerInContainer() const {
  eng::Vector2 screen = eng::Input::mousePosition();
  // Without a main camera the screen position is used as the world position. The result is local
  // to the bubble container, so it stays right after the board has scrolled.
  eng::Vector3 world = eng::Camera::main() ? eng::Camera::MainScreenToWorld({screen.x, screen.y, 0})
                                           : eng::Vector3{screen.x, screen.y, 0};
  return m_bubbleContainer->InverseTransformPoint(world);
}

void GameSystem::OnBeginDrag() {
  if (!m_isControllable) {
    eng::Log::Warning("not isControllable");
    return;
  }
  if (IsPointerOverUI()) {
    eng::Log::Warning("IsPointerOverGameObject");
    return;
  }
  // Reached only by an accepted press. After a refused one the flag stays false, and OnDrag and
  // OnEndDrag ignore the rest of that gesture.
  m_isDragging = true;
  Bubble* current = m_emitController->GetCurrentEmitBubble();
  // Set before the first aim is calculated, so that the calculation already sees it. An empty
  // launcher gives false.
  m_bubbleMap->m_isCurrentBubbleFire = current && current->m_bubbleType == 25;
  m_bubbleMap->OnCalculateFinalPoint(PointerInContainer());
  if (Framework::UIManager* ui = Views()) ui->Hide("GuideView");
}

void GameSystem::OnDrag() {
  if (!m_isControllable || !m_isDragging) return;
  m_bubbleMap->OnCalculateFinalPoint(PointerInContainer());
}

void GameSystem::OnEndDrag() {
  if (!m_isControllable || !m_isDragging) return;
  // Cleared ahead of the early returns, so a release that fires nothing still ends the drag and
  // the next press can start a new one.
  m_isDragging = false;
  // The release maps through the same camera as the press: the board and the pointer share
  // the world's units here, so no canvas offset applies.
  eng::Vector3 release = PointerInContainer();
  m_bubbleMap->EndCalculateFinalPoint();
  m_bubbleMap->m_isCurrentBubbleFire = false;
  if (IsPointerOverUI()) {
    eng::Log::Warning("IsPointerOverGameObject");
    return;
  }
  // Letting go below the launcher cancels the shot: with the launcher at y 2, a release at 1.9 is
  // dropped and one at 2 goes on.
  if (release.y < m_bubbleMap->GetEmitPosition().y) return;
  if (m_emitController->GetLeftEmitCount() < 1) return;
  // Kept in its own pointer because the bubble is still needed after Fire has run on the launcher.
  BubblePtr fired = m_emitController->m_currentEmitBubble;
  if (!fired) return;
  // This replaces the aim's end point and so must come before CanHandle judges it.
  if (dynamic_cast<FireBubble*>(fired.get())) m_bubbleMap->OnCalculateFireBubbleFinalPoint();
  // The last point where the shot can be refused. Nothing is locked or spent yet, so the player
  // can simply aim again.
  if (!m_bubbleMap->CanHandle()) return;

  // From here the turn is running, and input stays locked until OnEmitEnd decides how it ends.
  m_isControllable = false;
  ShowMask(true);
  m_emitController->Fire();
  if (eng::Transform* t = fired->transform()) {
    // The bubble joins the container so that it shares the board's coordinates. Its local position
    // is then set to the emit position, which is in those same coordinates.
    t->SetParent(m_bubbleContainer.get(), true);
    t->SetLocalPosition(m_bubbleMap->GetEmitPosition());
  }
  if (IsSkillBubble(fired.get())) {
    if (Framework::UIManager* ui = Views()) ui->Hide("CancelPropsView");
    if (m_menuView) m_menuView->SetSkillBubbleState(false);
  }
  GameData* data = GameData::instance();
  const auto* skill = data->GetBubbleSkillCfg(fired->m_bubbleType);
  // A test play's skill bubbles come from the editor's stock, not the player's counts.
  if (skill && skill->Level() < data->level && !m_isEditorModel) {
    GameAnalytics::Use(eng::Format("item_bubble_{0}", fired->m_bubbleType), 1, 100);
    UserData::instance()->skillUseCount = UserData::instance()->skillUseCount.value() + 1;
  }
  CalculateEmitResult(fired);

  if (!data->hasEmitted) {
    data->hasEmitted = true;
    // The win gives lives back by this same answer, whatever the flag says by then.
    m_chargeInfiniteLife = UserData::instance()->infiniteLife.value();
    // The advert's free start is spent by this level whatever the lives mode, so it never
    // carries over to a later level.
    bool paidByAd = data->isUseAd;
    data->isUseAd = false;
    // A test play from the level editor costs the player nothing.
    if (!m_isEditorModel) {
      UserData* user = UserData::instance();
      if (!m_chargeInfiniteLife && !paidByAd) user->life = user->life.value() - Framework::GameConst::CostLife;
      // The pet's energy is used even when infinite life or an advert has saved the life.
      PetData::instance()->UseFightPetEnergy();
    }
  }
}

void GameSystem::CalculateEmitResult(const BubblePtr& emitBubble) {
  PlaySfx("Audio/game/shot");
  BubbleEmitHandler* handler = m_fireBubbleHandlerManager.GetBubbleAdapter(emitBubble->m_bubbleType);
  if (!handler) {
    eng::Log::Error(eng::Format("no shot handler for bubble {0}", emitBubble->m_bubbleType));
    // The turn is ended here because no callback will come to do it, and input would otherwise
    // stay locked.
    OnEmitEnd();
    return;
  }
  // The first callback refills the launcher; the second scrolls the board and ends the turn.
  handler->Handle(
      *m_bubbleMap, emitBubble, [this] { OnHandleDataCallback(); }, [this] { OnHandleCallback(); });
}

void GameSystem::OnHandleDataCallback() {
  // The returned row is ignored and m_currentMaxRow left alone on purpose: OnHandleCallback still
  // has to see the difference to know that it must scroll.
  m_bubbleMap->RecaculateMaxRow();
  m_emitController->PrepareNextBubble(*m_bubbleMap);
  if (Bubble* current = m_emitController->GetCurrentEmitBubble()) m_bubbleMap->OnEmitBubbleChange(current);
  UpdateFightPet();
}

void GameSystem::OnHandleCallback() {
  int rows = m_bubbleMap->RecaculateMaxRow();
  if (rows == m_currentMaxRow) {
    OnEmitEnd();
    return;
  }
  // A longer scroll takes more time, from 0.2 to 0.4 seconds. Going from row 12 to row 9 gives |12
  // - 9 - 1| = 2, a fraction of 0.4 and 0.28 seconds.
  float fraction = std::clamp(static_cast<float>(std::abs(m_currentMaxRow - rows - 1)) / 5.0f, 0.0f, 1.0f);
  float duration = 0.2f + (0.4f - 0.2f) * fraction;
  m_currentMaxRow = rows;
  m_scrollTween =
      LevelScope::Own(eng::DOLocalMove(*m_bubbleContainer, m_bubbleMap->GetBubbleContainerPosition(rows), duration)
                          ->SetEase(eng::Ease::Linear)
                          ->OnComplete(eng::Action<>([this] {
                            m_scrollTween = nullptr;
                            // The launcher's place relative to the container changed with the
                            // scroll, so the map needs it again before the next aim.
                            if (eng::Transform* p = m_emitController->GetEmitPoint())
                              m_bubbleMap->SetEmitPointPosition(p->position());
                            OnEmitEnd();
                          })));
}

void GameSystem::OnEmitEnd() {
  // The win is tested first, so clearing the board with the last shot passes the level instead of
  // offering a continue.
  if (m_bubbleMap->GetLeftBubbleCount() == 0) OnGamePass();
  else if (m_emitController->GetLeftEmitCount() == 0) OnNoEmitBubbles();
  else UnlockInput();
}

void GameSystem::OnBubbleAddEvent(const MapEvent&) {
  // Read before the three shots are added. With 1 left the launcher is refilled at once; with 2 or
  // more that waits for the normal turn.
  int before = m_emitController->GetLeftEmitCount();
  m_emitController->AddEmitCount(3);
  if (before < 2) m_emitController->PrepareNextBubble(*m_bubbleMap);
}

void GameSystem::OnBubbleDelEvent(const MapEvent&) { m_emitController->DelEmitCount(2); }

void GameSystem::OnGoalEvent(int passType) {
  GameData* data = GameData::instance();
  // Each board event stands for one passType, and those that are not this level's goal are
  // ignored.
  if (data->levelData.passType != passType) return;
  ++data->levelProcessCount;
  if (m_gameView) m_gameView->LevelProcessCountChange(0, data->levelProcessCount);
}

void GameSystem::OnDragonSaveEvent(const MapEvent&) { OnGoalEvent(0); }
void GameSystem::OnActiveBubbleClearEvent(const MapEvent&) { OnGoalEvent(1); }
void GameSystem::OnBossBubbleKillEvent(const MapEvent&) { OnGoalEvent(2); }

void GameSystem::OnScoreAddEvent(int addScore) {
  GameData* data = GameData::instance();
  int before = data->starCount();
  data->score += addScore;
  int now = data->starCount();
  // Only the highest new star is played: a jump from 0 to 2 gives the second sound and one flight
  // to the second mark. The count must not exceed 3, the size of the sound table.
  if (now > before && m_gameView) {
    static const char* const kSounds[] = {"Audio/game/star_one", "Audio/game/star_two", "Audio/game/star_three"};
    PlaySfx(kSounds[now - 1]);
    eng::Transform* effects = m_effectContainer.get();
    eng::Transform* mark = m_gameView->GetStarPosition(now - 1);
    eng::Vector3 world = mark->position();
    // The mark's position is taken as screen coordinates and turned into world ones, then into
    // those of the effect container where the star flies.
    if (eng::Camera::main()) world = eng::Camera::MainScreenToWorld({world.x, world.y, 0});
    m_effectController->PlayStar({0, 0, 0}, effects->InverseTransformPoint(world), [this, now] {
      if (m_gameView) m_gameView->SetStarCount(now);
    });
  }
  if (m_gameView) m_gameView->SetScore(data->score, data->starProcess());
}

}  // namespace Game
