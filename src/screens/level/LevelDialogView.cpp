/*
 * Fills the part that level dialogs share. A derived dialog calls ShowDialog, which lights the
 * stars, writes the texts and line-up, and subscribes ShowTexts to language changes; OnHide ends
 * that subscription.
 */
#include "screens/level/LevelDialogView.h"

#include <string>

#include "board/LevelConfigData.h"
#include "data/player/GameData.h"
#include "engine/core/Format.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "screens/level/LevelIcons.h"

namespace Game {

void LevelDialogView::OnInit() {
  m_TextLevel = Bind<eng::Text>("Content/TextLevel");
  m_ToggleSuperEmitter = Bind<Framework::UIToggle>("Content/ItemSuperEmit");
  m_TextCondition = Bind<eng::Text>("Content/TextCondition");
  for (int i = 0; i < 3; ++i) m_stars[i] = BindNode("Content/Stars/Stars" + std::to_string(i));
  m_PetFightList = LevelIcons::BindFightIcons(BindNode("Content/PetList"));
}

void LevelDialogView::ShowDialog(int bestStars) {
  Framework::UITween::ScaleIn(this);
  // Star i is on when i is below bestStars: 2 lights the first two, 0 none.
  for (int i = 0; i < 3; ++i)
    if (m_stars[i]) m_stars[i]->gameObject().SetActive(i < bestStars);
  ShowTexts();
  ShowLineUp();
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, ShowTexts));
}

void LevelDialogView::ShowLineUp() {
  LevelIcons::ShowFightLineUp(m_PetFightList);
  m_ToggleSuperEmitter->SetActive(GameData::instance()->isChooseSuperEmit());
}

// A view destroyed while shown (its module unloading) must not leave its language handler behind.
LevelDialogView::~LevelDialogView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowTexts)); }

// Pairs with the Add in ShowDialog. An override has to call this one, or a hidden dialog goes on
// rewriting its texts.
void LevelDialogView::OnHide() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowTexts)); }

// Also runs as the language handler, so it looks everything up afresh and takes no arguments.
void LevelDialogView::ShowTexts() {
  int level = GameData::instance()->level;
  m_TextLevel->SetText(eng::Format(Framework::I18n::GetValue("70002"), level));
  int passType = LevelConfigData::GetPassType(level);
  m_TextCondition->SetText(Framework::I18n::GetValue(passType == 2 ? "300003" : passType == 1 ? "300001" : "300002"));
}

}  // namespace Game
