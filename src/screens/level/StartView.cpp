#include "screens/level/StartView.h"

#include <string>

#include "board/LevelConfigData.h"
#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/player/PetData.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "framework/core/ModuleSwitch.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "screens/level/LevelIcons.h"

namespace Game {

GAME_REGISTER_VIEW(StartView);
ENG_REGISTER_VIEW_BINDINGS(StartView, "Prefab/View/StartView", StartView::kBindings);

void StartView::OnInit() {
  m_TextLevel = Bind<eng::Text>("Content/TextLevel");
  m_ToggleSuperEmitter = Bind<Framework::UIToggle>("Content/ItemSuperEmit");
  m_TextCondition = Bind<eng::Text>("Content/TextCondition");
  Bind<eng::Button>("Content/BtnStart")->onClick.AddListener(ENG_METHOD(this, OnBtnStartClick));
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener([this] { Hide(); });
  for (int i = 0; i < 3; ++i) m_stars[i] = BindNode("Content/Stars/Stars" + std::to_string(i));
  m_PetFightList = LevelIcons::BindFightIcons(BindNode("Content/PetList"));
}

void StartView::OnShow() {
  Framework::UITween::ScaleIn(this);
  // Opened before any module read the pass-type table, the goal would read as the default.
  if (!LevelConfigData::GetAllPassTypes()) LevelConfigData::LoadPassTypes();
  int level = GameData::instance()->level;
  const LevelInfo& info = LevelData::instance()->GetLevelInfo(level);
  for (int i = 0; i < 3; ++i)
    if (m_stars[i]) m_stars[i]->gameObject().SetActive(i < info.starCount);
  ShowTexts();
  UpdatePetFightList();
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, ShowTexts));
}

// A view destroyed while shown (its module unloading) must not leave its language handler behind.
StartView::~StartView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowTexts)); }

void StartView::OnHide() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowTexts)); }

void StartView::ShowTexts() {
  int level = GameData::instance()->level;
  m_TextLevel->SetText(eng::Format(Framework::I18n::GetValue("70002"), level));
  int passType = LevelConfigData::GetPassType(level);
  m_TextCondition->SetText(Framework::I18n::GetValue(passType == 2 ? "300003" : passType == 1 ? "300001" : "300002"));
}

void StartView::UpdatePetFightList() {
  LevelIcons::ShowFightLineUp(m_PetFightList);
  m_ToggleSuperEmitter->SetActive(GameData::instance()->isChooseSuperEmit());
}

void StartView::OnBtnStartClick() {
  Hide();
  GameData::instance()->isEditorModel = false;
  Framework::ModuleSwitch::Load("Game", "Hall");
}

}  // namespace Game
