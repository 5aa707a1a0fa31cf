/*
 * Shows the dialog after a lost level and turns its two buttons into calls back to level play.
 * Showing it works out which star count to display and hands that to the shared dialog base. Retry
 * checks the lives first and, when they fall short, opens the shop and leaves this dialog up.
 * Otherwise both buttons hide the dialog and then call back.
 */
#include "screens/level/LoseView.h"

#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/system/ToastSystem.h"
#include "engine/ui/Button.h"
#include "framework/constant/GameConst.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"
#include "play/LevelLives.h"

namespace Game {

GAME_REGISTER_VIEW(LoseView);
ENG_REGISTER_VIEW_BINDINGS(LoseView, "Prefab/View/LoseView", LoseView::kBindings);

void LoseView::OnInit() {
  LevelDialogView::OnInit();
  Bind<eng::Button>("Content/BtnStart")->onClick.AddListener(ENG_METHOD(this, OnBtnStart));
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener(ENG_METHOD(this, OnBtnClose));
}

void LoseView::OnShow() {
  GameData* data = GameData::instance();
  // An editor test play may be of a level past the player's 280, which has no record.
  int best = 0;
  // Levels count from 1, so level 0 also shows 0 stars without a lookup.
  if (!data->isEditorModel && data->level >= 1 && data->level <= Framework::GameConst::LevelCount)
    best = LevelData::instance()->GetLevelInfo(data->level).starCount;
  ShowDialog(best);
}

void LoseView::OnBtnStart() {
  if (!LevelLives::CanStartLevel()) {
    Framework::UIManager::instance()->Show(Framework::ViewConst::ShopSaleView);
    ToastSystem::instance()->Show(Framework::I18n::GetValue("30004"));
    return;
  }
  Hide();
  if (OnRetry) OnRetry();
}

void LoseView::OnBtnClose() {
  Hide();
  if (OnFailClose) OnFailClose();
}

}  // namespace Game
