/*
 * Splits balance checks and payments by item type: currencies go through UserData, everything else
 * through the goods in the bag.
 */
#include "screens/shop/ShopPayment.h"

#include "data/config/ItemType.h"
#include "data/player/GoodsData.h"
#include "data/player/UserData.h"
#include "screens/panels/ItemIcon.h"

namespace Game::ShopPayment {

namespace {
bool IsCurrency(int itemId) { return ItemIcon::Type(itemId) == static_cast<int>(Enum::ItemType::Currency); }
}  // namespace

int Held(int itemId) {
  if (IsCurrency(itemId)) return UserData::instance()->GetRes(itemId);
  const GoodsItemInfo* goods = GoodsData::instance()->getGoods(itemId);
  return goods ? goods->count : 0;
}

bool TryPay(int costItem, int price) {
  if (price < 0) return false;
  if (IsCurrency(costItem)) return UserData::instance()->TrySpend(costItem, price);
  GoodsData* bag = GoodsData::instance();
  const GoodsItemInfo* goods = bag->getGoods(costItem);
  // Checked before anything is taken: with 4 held and a price of 5 the bag stays as it was. An
  // item with no bag entry fails even at price 0.
  if (!goods || goods->count < price) return false;
  bag->delGoods(costItem, price);
  bag->save();
  return true;
}

}  // namespace Game::ShopPayment
