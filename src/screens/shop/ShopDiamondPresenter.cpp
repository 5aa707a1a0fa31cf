/*
 * Runs a pack purchase from the tap to the diamonds. onBuyClick turns the tapped index into a row,
 * then grants at once or starts a store purchase under a new ticket. The store's answer comes back
 * through one of two callbacks, which release the page's lock if the ticket is still theirs.
 * Diamonds come from the store's records and not from the tapped row, except in the editor's free
 * mode.
 */
#include "screens/shop/ShopDiamondPresenter.h"

#include "data/config/ConfigDataManager.h"
#include "data/system/ToastSystem.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "framework/core/AppSettings.h"
#include "framework/core/BaseObject.h"
#include "framework/i18n/I18n.h"
#include "screens/shop/DiamondGrant.h"
#include "screens/shop/ShopDiamondView.h"
#include "services/iap/InAppPurchasing.h"

namespace Game {

namespace {
// Maps a cell index to its row by table order, which is the order the list shows. An index below
// zero or past the end gives null, and the tap then does nothing.
const cfg::ShopDiamondConfigItem* RowAt(int index) {
  const auto& rows = Framework::ConfigDataManager::Instance().tables->ShopDiamondConfig().DataList();
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index)] : nullptr;
}

// Grants what the store's records hold paid; sounds only when something was granted.
int GrantRecords(bool effect, eng::Vector3 position) {
  int granted = DiamondGrant::GrantPaid(effect, position);
  if (granted > 0) Framework::BaseObject::PlaySfx(ShopDiamondPresenter::kSound);
  return granted;
}
}  // namespace

bool ShopDiamondPresenter::FreeInEditor() {
  return eng::LaunchOptions::current().editor && Framework::AppSettings::Current().editorFreeDiamonds;
}

void ShopDiamondPresenter::Repaint() {
  if (m_View && m_View->shown()) m_View->UpdateDoubleState();
}

void ShopDiamondPresenter::onBuyClick(int index, eng::Vector3 position) {
  if (pending()) {
    eng::Log::Info("diamond pack tap ignored: a purchase has no answer yet");
    return;
  }
  const cfg::ShopDiamondConfigItem* row = RowAt(index);
  if (!row) return;
  if (FreeInEditor()) {
    if (DiamondGrant::Grant(row->ProductId(), true, position)) Framework::BaseObject::PlaySfx(kSound);
    Repaint();
    return;
  }
  InAppPurchasing* iap = InAppPurchasing::Instance();
  const std::string productId = row->ProductId();
  // Owned and not consumed (an earlier purchase cut short): its record pays, no new payment.
  if (!iap->purchasing() && iap->IsPurchased(productId)) {
    if (DiamondGrant::GrantOwned(productId, true, position) > 0) Framework::BaseObject::PlaySfx(kSound);
    Repaint();
    return;
  }
  int ticket = ++m_NextTicket;
  // Set before Purchase is called: if an answer came during that call and the ticket were stored
  // afterwards, the page would stay locked.
  m_PendingTicket = ticket;
  // The callbacks can outlive this presenter, so they look at the shared flag before they touch
  // any member.
  std::weak_ptr<bool> alive = m_alive;
  iap->Purchase(productId,
                eng::Action<>(
                    [this, alive, ticket, index, position] {
                      auto self = alive.lock();
                      if (!self || !*self) {
                        // The presenter is gone but the payment still counts. This helper needs no
                        // member, and with no page left it grants without the effect.
                        GrantRecords(false, {});
                        return;
                      }
                      // A late answer must not unlock a newer purchase: if the page hid during
                      // ticket 1 and a new tap took ticket 2, the answer to 1 leaves 2 pending.
                      if (m_PendingTicket == ticket) m_PendingTicket = 0;
                      onPurchaseCallback(index, position);
                    },
                    "onProductPurchased"),
                eng::Action<int>(
                    [this, alive, ticket](int code) {
                      auto self = alive.lock();
                      if (self && *self) {
                        if (m_PendingTicket == ticket) m_PendingTicket = 0;
                        OnPurchaseFail(code);
                        return;
                      }
                      ToastSystem::instance()->Show(Framework::I18n::GetValue(kFailKey));
                    },
                    "OnPurchaseFail"));
}

void ShopDiamondPresenter::onPurchaseCallback(int, eng::Vector3 position) {
  // A hidden page still grants, only without the effect. The index is not needed, since each
  // record names its own product.
  bool shown = m_View && m_View->shown();
  GrantRecords(shown, position);
  Repaint();
}

void ShopDiamondPresenter::OnPurchaseFail(int code) {
  eng::Log::InfoF("diamond purchase failed with billing code {0}", code);
  ToastSystem::instance()->Show(Framework::I18n::GetValue(kFailKey));
}

}  // namespace Game
