/*
 * Handles taps on the exchange page's offers. OnClick turns away an offer at its limit and then
 * goes by row type: a free offer is granted at once, an advert offer when the advert closes with a
 * reward, and the rest open the exchange dialog. Free and advert offers share OnBuyItem, which
 * adds the items and raises the daily count.
 */
#include "screens/shop/ShopExchangeListAdapter.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/ExchangeType.h"
#include "data/player/ShopData.h"
#include "data/system/ItemSystem.h"
#include "data/system/RedDotSystem.h"
#include "data/system/RewardedAds.h"
#include "data/system/ToastSystem.h"
#include "framework/constant/AdConst.h"
#include "framework/core/BaseObject.h"
#include "framework/event/Bundle.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIManager.h"

namespace Game {

namespace {
const cfg::ShopExchangeConfigItem* Row(int rowId) {
  return Framework::ConfigDataManager::Instance().tables->ShopExchangeConfig().GetOrDefault(rowId);
}
// The limit counts as reached at equality: with a limit of 3, the third purchase is the last.
bool UsedUp(const cfg::ShopExchangeConfigItem& row) {
  return ShopData::instance()->GetExchangeCount(row.Id()) >= row.LimitCount();
}
}  // namespace

void ShopExchangeListAdapter::Repaint() {
  if (listView) listView->Refresh();
}

bool ShopExchangeListAdapter::OnBuyItem(int rowId, eng::Vector3 position) {
  const cfg::ShopExchangeConfigItem* row = Row(rowId);
  // The limit is checked again here because an advert's reward arrives long after the check made
  // at the tap.
  if (!row || UsedUp(*row)) return false;
  ShopData* shop = ShopData::instance();
  // The amount depends on how often the offer was bought before, so it is read before the count
  // goes up.
  int amount = shop->GetExchangeBuyCount(*row, shop->GetExchangeCount(rowId));
  ItemSystem::instance()->AddItem(row->BuyItem(), amount, true, position);
  Framework::BaseObject::PlaySfx("Audio/purchase_success");
  shop->AddExchangeCount(rowId, 1);
  return true;
}

void ShopExchangeListAdapter::OnClick(ShopExchangeItem& item) {
  // The cell's index is a place in the list and not a row id; the id is taken from the row found
  // there.
  const cfg::ShopExchangeConfigItem* found = RowAt(item.index());
  if (!found) return;
  const cfg::ShopExchangeConfigItem& row = *found;
  if (UsedUp(row)) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue(kSoldOutKey));
    return;
  }
  const int rowId = row.Id();
  const eng::Vector3 position = item.transform()->position();
  switch (static_cast<Enum::ExchangeType>(row.Type())) {
    case Enum::ExchangeType::Free:
      OnBuyItem(rowId, position);
      // Follows the grant, so the check runs with the new purchase already counted.
      RedDotSystem::instance()->CheckChange(RedDotSystem::RedDotType::Shop);
      Repaint();
      break;
    case Enum::ExchangeType::Ad: {
      IRewardedAd* ad = RewardedAds::Get(Framework::AdConst::Rewarded());
      // With no advert object the tap ends here, and nothing is granted or counted.
      if (!ad) return;
      // The row is kept from the tap: the cell may show another row by the time the
      // advert closes, and the limit may have been reached meanwhile.
      std::weak_ptr<bool> alive = m_alive;
      ad->OnAdClosed = eng::Action<bool>(
          [this, alive, rowId, position](bool reward) {
            // An advert closed without a reward grants nothing and leaves the daily count alone.
            if (reward) OnBuyItem(rowId, position);
            auto self = alive.lock();
            if (self && *self) Repaint();
            // The advert is looked up anew, and the next one is loaded whether or not this one
            // gave a reward.
            if (IRewardedAd* next = RewardedAds::Get(Framework::AdConst::Rewarded())) next->Load();
          },
          "OnAdClosed");
      ad->Show();
      break;
    }
    // Nothing is paid or counted here: the dialog reads the row id from intValue and does both
    // itself.
    default: {
      auto bundle = std::make_shared<Framework::Bundle>();
      bundle->intValue = rowId;
      Framework::UIManager::instance()->Show("ExchangeView", bundle);
      break;
    }
  }
}

}  // namespace Game
