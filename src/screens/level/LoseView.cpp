#include "screens/level/LoseView.h"

#include <string>

#include "board/LevelConfigData.h"
#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "framework/constant/GameConst.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"
#include "play/LevelLives.h"
#include "screens/level/LevelIcons.h"

namespace Game {

GAME_REGISTER_VIEW(LoseView);
ENG_REGISTER_VIEW_BINDINGS(LoseView, "Prefab/View/LoseView", LoseView::kBindings);

void LoseView::OnInit() {
  m_ToggleSuperEmitter = Bind<Framework::UIToggle>("Content/ItemSuperEmit");
  m_TextCondition = Bind<eng::Text>("Content/TextCondition");
  m_TextLevel = Bind<eng::Text>("Content/TextLevel");
  Bind<eng::Button>("Content/BtnStart")->onClick.AddListener(ENG_METHOD(this, OnBtnStart));
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener(ENG_METHOD(this, OnBtnClose));
  for (int i = 0; i < 3; ++i) m_stars[i] = BindNode("Content/Stars/Stars" + std::to_string(i));
  m_PetFightList = LevelIcons::BindFightIcons(BindNode("Content/PetList"));
}

void LoseView::OnShow() {
  Framework::UITween::ScaleIn(this);
  GameData* data = GameData::instance();
  // An editor test play may be of a level past the player's 280, which has no record.
  int best = 0;
  if (!data->isEditorModel && data->level >= 1 && data->level <= Framework::GameConst::LevelCount)
    best = LevelData::instance()->GetLevelInfo(data->level).starCount;
  for (int i = 0; i < 3; ++i)
    if (m_stars[i]) m_stars[i]->gameObject().SetActive(i < best);
  ShowTexts();
  LevelIcons::ShowFightLineUp(m_PetFightList);
  m_ToggleSuperEmitter->SetActive(data->isChooseSuperEmit());
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, ShowTexts));
}

// A view destroyed while shown (its module unloading) must not leave its language handler behind.
LoseView::~LoseView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowTexts)); }

void LoseView::OnHide() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowTexts)); }

void LoseView::ShowTexts() {
  int level = GameData::instance()->level;
  m_TextLevel->SetText(eng::Format(Framework::I18n::GetValue("70002"), level));
  int passType = LevelConfigData::GetPassType(level);
  m_TextCondition->SetText(Framework::I18n::GetValue(passType == 2 ? "300003" : passType == 1 ? "300001" : "300002"));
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
