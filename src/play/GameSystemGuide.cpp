// The in-level tutorial of GameSystem, the last step of a level's start: the in-level
// screen's UI guides, the tutorial sign of level 2, the level's own guide with its raised
// bubbles, the simulated aim of level 3 and the guide of a skill bubble on the level that
// introduces it. Input unlocks one frame after the level's guide opens, whatever it does.
#include <memory>

#include "board/BubbleMap.h"
#include "data/config/GuideId.h"
#include "data/player/GameData.h"
#include "data/system/GuideSystem.h"
#include "data/system/ScreenBridge.h"
#include "engine/core/Transform.h"
#include "framework/event/Bundle.h"
#include "framework/event/EventManager.h"
#include "framework/event/SimulateDragEvent.h"
#include "play/GameSystem.h"
#include "play/LevelEmitController.h"
#include "play/LevelScope.h"

namespace Game {

namespace {

using Enum::GuideId;

constexpr int kSignLevel = 2;
constexpr int kSimulateDragLevel = 3;
constexpr float kSimulateDx = -2.0f;
constexpr float kSimulateLow = 2.6f;
constexpr float kSimulateHigh = 3.6f;
constexpr float kSimulateStep = 0.04f;

}  // namespace

void GameSystem::DoShowGuide() { m_scope->Run(DoShowGuideProcess()); }

eng::Routine GameSystem::DoShowGuideProcess() {
  GuideSystem* guides = GuideSystem::instance();
  for (GuideId id : {GuideId::GameTopMenu, GuideId::GameBottomMenu, GuideId::Restart, GuideId::SkillBubbleBtn})
    co_await guides->ShowGuide(id);
  int level = GameData::instance()->level;
  if (level == kSignLevel) {
    ShowGuideSign();
    co_return;
  }
  if (level == kSimulateDragLevel) StartSimulateDrag();
  CheckGuide();
}

// The overlay outlives the level and may call back more than once (its close and its
// hide): a call after a restart, after leaving, or a second one, is stale.
eng::Action<> GameSystem::GuideCallback(void (GameSystem::*step)(), const char* name) {
  auto done = std::make_shared<bool>(false);
  int serial = m_startSerial;
  return eng::Action<>(
      [this, serial, done, step] {
        if (*done || s_current != this || serial != m_startSerial) return;
        *done = true;
        (this->*step)();
      },
      name);
}

// The tutorial overlays open through the screen bridge, as the UI guides do.
void GameSystem::ShowGuideSign() {
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->callback = GuideCallback(&GameSystem::CheckGuide, "CheckGuide");
  ScreenBridge::ShowView("GuideSignView", bundle);
}

void GameSystem::CheckGuide() {
  m_scope->Post(ENG_METHOD(this, UnlockInput));
  int level = GameData::instance()->level;
  for (Vector2Int p : GuideSystem::instance()->GetGuideBubblePoints(level))
    if (Bubble* b = m_bubbleMap->GetBubble(p)) b->ShowToGuide();
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->intValue = level;
  bundle->callback = GuideCallback(&GameSystem::OnGuideLevelEnd, "OnGuideLevelEnd");
  ScreenBridge::ShowView("GuideLevelView", bundle);
}

void GameSystem::OnGuideLevelEnd() {
  int level = GameData::instance()->level;
  // A raised bubble popped meanwhile has left its cell; only those still there are lowered.
  for (Vector2Int p : GuideSystem::instance()->GetGuideBubblePoints(level))
    if (Bubble* b = m_bubbleMap->GetBubble(p)) b->RevertFromGuide();
  if (level == kSimulateDragLevel) StopSimulateDrag();
  CheckSkillGuide();
}

void GameSystem::CheckSkillGuide() {
  if (const auto* row = GameData::instance()->GetBubbleSkillCfgByLevel(GameData::instance()->level))
    GuideSystem::instance()->ShowGuide(row->GuideId(), eng::Action<>());
}

void GameSystem::AimSimulatedPointer(float offset) {
  eng::Transform* emitPoint = m_emitController->GetEmitPoint();
  if (!emitPoint) return;
  eng::Vector3 p = emitPoint->position();
  eng::Vector3 pointer{p.x + kSimulateDx, p.y + offset, p.z};
  m_bubbleMap->OnCalculateFinalPoint(m_bubbleContainer->InverseTransformPoint(pointer));
  Event::SimulateDragEvent e;
  e.position = pointer;
  Framework::EventManager::instance()->Post(e);
}

void GameSystem::StartSimulateDrag() {
  AimSimulatedPointer(kSimulateLow);
  m_SimulateDragRoutine = m_scope->Run(DoSimulateDrag());
}

eng::Routine GameSystem::DoSimulateDrag() {
  float offset = kSimulateLow;
  float step = kSimulateStep;
  for (bool first = true;; first = false) {
    if (!first) {
      offset += step;
      // Each bound is passed by up to one step before the sweep turns.
      if (offset > kSimulateHigh) step = -step;
      if (offset < kSimulateLow) step = -step;
    }
    AimSimulatedPointer(offset);
    co_await eng::WaitFrames{1};
  }
}

void GameSystem::StopSimulateDrag() {
  if (m_SimulateDragRoutine && m_scope) m_scope->StopCoroutine(m_SimulateDragRoutine);
  m_SimulateDragRoutine = {};
  m_bubbleMap->EndCalculateFinalPoint();
  m_bubbleMap->m_isCurrentBubbleFire = false;
}

}  // namespace Game
