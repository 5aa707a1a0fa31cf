/*
 * Fills the pause dialog from the player data and the star and score values passed in, and turns
 * its buttons into calls back to level play. Leave and resume hide the dialog before calling back.
 * Restart does so only when the lives suffice, and the advert button locks the buttons instead of
 * hiding.
 */
#include "screens/level/QuitConfirmView.h"

#include <string>

#include "data/player/GameData.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "framework/constant/GameConst.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"
#include "play/LevelLives.h"

namespace Game {

GAME_REGISTER_VIEW(QuitConfirmView);
ENG_REGISTER_VIEW_BINDINGS(QuitConfirmView, "Prefab/View/QuitConfirmView", QuitConfirmView::kBindings);

namespace {
// The order matters: OnInit wires the listeners by index into m_buttons, so adding or moving an
// entry means changing those indices, and the array size of 5 if the count changes.
constexpr const char* kButtons[] = {"BtnConfirm", "BtnReset", "BtnAd", "BtnCancel", "BtnClose"};
}

void QuitConfirmView::OnInit() {
  for (size_t i = 0; i < m_buttons.size(); ++i) m_buttons[i] = Bind<eng::Button>(kButtons[i]);
  m_buttons[0]->onClick.AddListener(ENG_METHOD(this, OnBtnConfirm));
  m_buttons[1]->onClick.AddListener(ENG_METHOD(this, OnBtnReset));
  m_buttons[2]->onClick.AddListener(ENG_METHOD(this, OnBtnAd));
  m_buttons[3]->onClick.AddListener(ENG_METHOD(this, Cancel));
  m_buttons[4]->onClick.AddListener(ENG_METHOD(this, Cancel));
  m_TextCostLift = Bind<eng::Text>("BtnReset/TextCount");
  m_TextProgress = Bind<eng::Text>("Progress/Text");
  m_TextScore = Bind<eng::Text>("Score");
  for (int i = 0; i < 3; ++i) m_stars[i] = BindNode("StarProcess/Star" + std::to_string(i) + "/StarLight");
}

eng::Button* QuitConfirmView::button(const char* path) const {
  // Compares the whole name; an unknown one gives null.
  for (size_t i = 0; i < m_buttons.size(); ++i)
    if (std::string(kButtons[i]) == path) return m_buttons[i];
  return nullptr;
}

void QuitConfirmView::Show(int star, int score) {
  UIView::Show();
  // The advert button may have left the buttons locked when the dialog was last hidden.
  SetButtonsInteractable(true);
  GameData* data = GameData::instance();
  m_TextProgress->SetText(eng::Format("{0} / {1}", data->levelProcessCount, data->allLevelProcessCount));
  m_TextCostLift->SetText(eng::Format("{0}", Framework::GameConst::CostLife));
  m_TextScore->SetText(eng::Format("{0}", score));
  // With star at 2, lights 0 and 1 are on and light 2 is off; 0 turns all three off.
  for (int i = 0; i < 3; ++i)
    if (m_stars[i]) m_stars[i]->gameObject().SetActive(i < star);
}

void QuitConfirmView::OnShow() { Framework::UITween::ScaleIn(this); }

void QuitConfirmView::SetButtonsInteractable(bool on) {
  for (eng::Button* b : m_buttons)
    if (b) b->SetInteractable(on);
}

void QuitConfirmView::OnBtnConfirm() {
  Hide();
  if (OnConfirmBack) OnConfirmBack();
}

void QuitConfirmView::OnBtnReset() {
  // When the check fails the dialog stays open and OnRestart is not called, so the player can try
  // again after the shop.
  if (!LevelLives::CanStartLevel()) {
    Framework::UIManager::instance()->Show(Framework::ViewConst::ShopSaleView);
    ToastSystem::instance()->Show(Framework::I18n::GetValue("30004"));
    return;
  }
  Hide();
  if (OnRestart) OnRestart();
}

void QuitConfirmView::OnBtnAd() {
  // Without a handler nobody would unlock the buttons again, so they are left usable.
  if (!OnAdClick) return;
  // Locked before the call, so a handler that unlocks them at once has the last word.
  SetButtonsInteractable(false);
  OnAdClick();
}

void QuitConfirmView::Cancel() {
  Hide();
  if (OnQuitCancel) OnQuitCancel();
}

}  // namespace Game
