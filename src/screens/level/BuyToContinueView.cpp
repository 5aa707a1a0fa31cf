/*
 * Presents the continue offer and passes each tap to the callback given in Show. The lock
 * (m_locked) and the advert's availability (m_adEnabled) are stored apart, and both setters
 * combine them, so the advert button is clickable only when unlocked and enabled, whichever setter
 * ran last. The dragon count is stored too, so a language change can rebuild the text.
 */
#include "screens/level/BuyToContinueView.h"

#include "engine/core/Format.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(BuyToContinueView);
ENG_REGISTER_VIEW_BINDINGS(BuyToContinueView, "Prefab/View/BuyToContinueView", BuyToContinueView::kBindings);

void BuyToContinueView::OnInit() {
  m_objCoin = BindNode("Content/BtnContinue/Coin");
  m_objFree = BindNode("Content/BtnContinue/Free");
  m_adButtonLight = BindNode("Content/BtnAd/Light");
  m_adButtonGray = BindNode("Content/BtnAd/Gray");
  m_btnAd = Bind<eng::Button>("Content/BtnAd");
  m_btnContinue = Bind<eng::Button>("Content/BtnContinue");
  m_btnClose = Bind<eng::Button>("ContentBg/BtnClose");
  m_textLeftDragonCount = Bind<eng::Text>("Content/Text");
  m_btnContinue->onClick.AddListener(ENG_METHOD(this, OnBtnContinue));
  m_btnAd->onClick.AddListener(ENG_METHOD(this, OnBtnAd));
  m_btnClose->onClick.AddListener(ENG_METHOD(this, OnBtnClose));
}

void BuyToContinueView::Show(int leftDragonCount, eng::Action<> continueCallback, eng::Action<> adContinueCallback,
                             eng::Action<> closeCallback) {
  m_continueCallback = std::move(continueCallback);
  m_adContinueCallback = std::move(adContinueCallback);
  m_closeCallback = std::move(closeCallback);
  m_leftDragonCount = leftDragonCount;
  // The callbacks and count are stored before the view opens. The two calls after this one
  // dereference widgets that OnInit must have bound by then.
  UIView::Show();
  // Clears the lock that a tap in an earlier showing may have left.
  SetButtonsInteractable(true);
  ShowText();
}

void BuyToContinueView::OnShow() {
  Framework::UITween::ScaleIn(this);
  Framework::I18n::onLanguageUpdate.Add(ENG_METHOD(this, ShowText));
}

// A view destroyed while shown (its module unloading) must not leave its language handler behind.
BuyToContinueView::~BuyToContinueView() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowText)); }

void BuyToContinueView::OnHide() { Framework::I18n::onLanguageUpdate.Remove(ENG_METHOD(this, ShowText)); }

// A level without dragons left (or without any) gets the plain question.
void BuyToContinueView::ShowText() {
  m_textLeftDragonCount->SetText(m_leftDragonCount > 0
                                     ? eng::Format(Framework::I18n::GetValue("100015"), m_leftDragonCount)
                                     : Framework::I18n::GetValue(kNoDragonsKey));
}

void BuyToContinueView::SetFree(bool free) {
  if (m_objFree) m_objFree->gameObject().SetActive(free);
  if (m_objCoin) m_objCoin->gameObject().SetActive(!free);
}

void BuyToContinueView::SetAdButtonEnable(bool enable) {
  m_adEnabled = enable;
  if (m_adButtonLight) m_adButtonLight->gameObject().SetActive(enable);
  if (m_adButtonGray) m_adButtonGray->gameObject().SetActive(!enable);
  // While locked, enabling only records the state and swaps the light and gray looks; the button
  // becomes clickable at the unlock.
  m_btnAd->SetInteractable(enable && !m_locked);
}

void BuyToContinueView::SetButtonsInteractable(bool on) {
  // Remembered so that a later SetAdButtonEnable cannot open the advert button during a lock.
  m_locked = !on;
  m_btnContinue->SetInteractable(on);
  m_btnClose->SetInteractable(on);
  m_btnAd->SetInteractable(on && m_adEnabled);
}

void BuyToContinueView::OnBtnContinue() {
  // Returns before locking, since with no callback nobody would be told to unlock the buttons
  // again.
  if (!m_continueCallback) return;
  // Locks before the call so that a callback which unlocks at once has the last word; in the
  // reverse order the buttons would stay locked.
  SetButtonsInteractable(false);
  m_continueCallback();
}

void BuyToContinueView::OnBtnAd() {
  // Checked here as well as on the button, because this public handler can be called directly.
  if (!m_adEnabled || !m_adContinueCallback) return;
  SetButtonsInteractable(false);
  m_adContinueCallback();
}

void BuyToContinueView::OnBtnClose() {
  if (!m_closeCallback) return;
  // Moved out and cleared first, so a second close tap finds nothing to run. The local copy also
  // stays intact if the callback calls Show and stores a new one.
  eng::Action<> callback = std::move(m_closeCallback);
  m_closeCallback = nullptr;
  // Hiding comes before the callback, so a callback that opens the view again is not undone.
  Hide();
  callback();
}

}  // namespace Game
