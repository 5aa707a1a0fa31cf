// The skill bubbles of GameSystem: loading one from the stock into the launcher, taking it
// back (refunded unless it was free on its introduction level), and the exchange screen
// for an empty stock.
#include <memory>

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "data/player/GameData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/event/Bundle.h"
#include "framework/ui/UIManager.h"
#include "play/GameSystem.h"
#include "play/LevelEmitController.h"
#include "screens/level/CancelPropsView.h"
#include "screens/level/GameView.h"
#include "screens/level/MenuView.h"

namespace Game {

namespace {

Framework::UIManager* Views() {
  return Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr;
}

void SetInfoPanel(GameView* view, bool shown) {
  if (view && view->m_infoView) view->m_infoView->gameObject().SetActive(shown);
}

}  // namespace

void GameSystem::OnSkillBubbleChoose(int skillId) {
  // A skill loaded mid-turn would take the slot the turn is refilling.
  if (!m_isControllable || !m_emitController) return;
  GameData* data = GameData::instance();
  Bubble* current = m_emitController->GetCurrentEmitBubble();
  if (!current || m_emitController->m_isCurrentItem || data->GetBubbleSkillCfg(current->m_bubbleType)) return;
  const auto* row = Framework::ConfigDataManager::Instance().tables->BubbleSkillConfig().GetOrDefault(skillId);
  if (!row) {
    eng::Log::Warning(eng::Format("no skill bubble {0}", skillId));
    return;
  }
  if (data->level < row->Level()) return;
  bool free = data->level == row->Level();
  // Test play never runs dry: the test stock fills up again.
  if (m_isEditorModel && data->GetBubbleSkillCount(skillId) <= 0) data->RefillTestSkills();
  if (!free && data->GetBubbleSkillCount(skillId) <= 0) {
    auto bundle = std::make_shared<Framework::Bundle>();
    bundle->intValue = skillId;
    // The screen outlives the level: a close after leaving must not reach this controller.
    bundle->callback = eng::Action<>(
        [this] {
          if (s_current == this) OnSkillBubbleBuySuccess();
        },
        "OnSkillBubbleBuySuccess");
    if (Framework::UIManager* ui = Views()) ui->Show("BubbleExchangeView", bundle);
    SetInfoPanel(m_gameView, false);
    return;
  }
  m_emitController->AddPropsEmitBubble(row->BubbleType());
  if (free) {
    if (Framework::UIManager* ui = Views()) ui->Hide("GuideView");
    if (m_menuView) m_menuView->RevertSkillItemFromGuide();
  } else {
    data->AddBubbleSkill(skillId, -1);
    if (m_menuView) m_menuView->UpdateSkillBubble();
  }
  if (m_cancelPropsView) m_cancelPropsView->Show(row->BubbleType());
  if (m_menuView) m_menuView->SetSkillBubbleState(true);
}

void GameSystem::OnCancelProps() {
  if (!m_isControllable) return;
  ReturnLoadedSkill();
}

void GameSystem::ReturnLoadedSkill() {
  if (m_emitController && m_emitController->m_isCurrentItem) {
    GameData* data = GameData::instance();
    Bubble* current = m_emitController->GetCurrentEmitBubble();
    const auto* row = current ? data->GetBubbleSkillCfg(current->m_bubbleType) : nullptr;
    m_emitController->RemovePropsEmitBubble();
    if (row && data->level != row->Level()) data->AddBubbleSkill(row->Id(), 1);
  }
  if (m_menuView) {
    m_menuView->UpdateSkillBubble();
    m_menuView->SetSkillBubbleState(false);
  }
  if (Framework::UIManager* ui = Views()) ui->Hide("CancelPropsView");
}

void GameSystem::OnSkillBubbleBuySuccess() {
  SetInfoPanel(m_gameView, true);
  if (Framework::UIManager* ui = Views()) ui->Hide("InfoView");
}

}  // namespace Game
