/*
 * Shows the chosen level's dialog before play and starts the level from it. Showing it makes sure
 * the pass types are loaded, then passes the best stars to the shared dialog base. GameData's
 * level must be set before the dialog is shown, since it is read at that moment.
 */
#include "screens/level/StartView.h"

#include "board/LevelConfigData.h"
#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "engine/ui/Button.h"
#include "framework/core/ModuleSwitch.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(StartView);
ENG_REGISTER_VIEW_BINDINGS(StartView, "Prefab/View/StartView", StartView::kBindings);

void StartView::OnInit() {
  LevelDialogView::OnInit();
  Bind<eng::Button>("Content/BtnStart")->onClick.AddListener(ENG_METHOD(this, OnBtnStartClick));
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener([this] { Hide(); });
}

void StartView::OnShow() {
  // Opened before any module read the pass-type table, the goal would read as the default.
  if (!LevelConfigData::GetAllPassTypes()) LevelConfigData::LoadPassTypes();
  ShowDialog(LevelData::instance()->GetLevelInfo(GameData::instance()->level).starCount);
}

void StartView::OnBtnStartClick() {
  Hide();
  // Cleared before the module loads, so a flag left from an editor test play does not carry over
  // into this run.
  GameData::instance()->isEditorModel = false;
  Framework::ModuleSwitch::Load("Game", "Hall");
}

}  // namespace Game
