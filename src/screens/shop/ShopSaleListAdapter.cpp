/*
 * Takes a tap on a sale cell through checks, payment and delivery, in that order. Each check
 * returns early, so a stale cell, a used-up row or a short balance costs the player nothing. The
 * shop data supplies the offer and also keeps the purchase count.
 */
#include "screens/shop/ShopSaleListAdapter.h"

#include "data/player/ShopData.h"
#include "data/player/UserData.h"
#include "data/system/AchievementSystem.h"
#include "data/system/ItemSystem.h"
#include "data/system/ToastSystem.h"
#include "framework/core/BaseObject.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIListView.h"
#include "screens/shop/ShopPayment.h"

namespace Game {

void ShopSaleListAdapter::OnItemClick(ShopSaleItem& item) {
  const cfg::ShopConfigItem* found = RowAt(item.index());
  if (!found) return;
  const cfg::ShopConfigItem& row = *found;
  ShopData* shop = ShopData::instance();
  // A page left open across noon or midnight sells only what it shows.
  shop->CheckRefresh();
  const ShopSaleInfo* info = shop->GetSaleInfo(row.Id());
  if (!info) return;
  if (!item.ShowsCurrentOffer()) {
    if (listView) listView->Refresh();
    return;
  }
  int n = info->count;
  if (row.LimitCount() > 0 && n >= row.LimitCount()) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue(kSoldOutKey));
    return;
  }
  // On the discounted row a full price of 15 becomes (15 * 70 + 99) / 100 = 11, while the cell's
  // cost text still reads 15.
  int price = info->sale ? ShopSaleItem::SalePrice(row.CostCount()) : row.CostCount();
  if (!ShopPayment::TryPay(row.CostItem(), price)) {
    ToastSystem::instance()->Show(Framework::I18n::GetValue(kShortKey));
    return;
  }
  const int buyItem = info->buyItem;
  ItemSystem::instance()->AddItem(buyItem, row.BuyCount(), true, item.transform()->position());
  Framework::BaseObject::PlaySfx("Audio/purchase_success");
  // Counted before the repaint below, so the cell shows the new count and changes state when the
  // limit is reached.
  shop->AddSaleCount(row.Id(), 1);
  item.SetData(row);
  UserData* user = UserData::instance();
  user->buyCount = user->buyCount.value() + 1;
  AchievementSystem::instance()->UpdateBuyCount(nullptr);
}

}  // namespace Game
