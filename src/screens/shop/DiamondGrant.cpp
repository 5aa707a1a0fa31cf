/*
 * Pays out diamond packs by product id: Row finds the pack in the config table and Grant adds its
 * amount to the user's resources. GrantPaid, GrantOwned and OfferAtStartup leave the choice of
 * records to InAppPurchasing and hand it the callback from GrantWith, whose bool result says
 * whether a record was paid out.
 */
#include "screens/shop/DiamondGrant.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/ItemId.h"
#include "data/player/ShopData.h"
#include "data/player/UserData.h"
#include "engine/core/Log.h"
#include "services/iap/InAppPurchasing.h"

namespace Game {

namespace {
const cfg::Tables& Tables() { return *Framework::ConfigDataManager::Instance().tables; }

InAppPurchasing::Grant GrantWith(bool effect, eng::Vector3 position) {
  // The effect flag and position are captured by value, so the callback does not depend on the
  // caller's variables still existing when it runs.
  return [effect, position](const PurchaseRecord& record) {
    return DiamondGrant::Grant(record.productId, effect, position);
  };
}
}  // namespace

const cfg::ShopDiamondConfigItem* DiamondGrant::Row(const std::string& productId) {
  for (const auto* row : Tables().ShopDiamondConfig().DataList())
    if (row->ProductId() == productId) return row;
  return nullptr;
}

std::vector<std::string> DiamondGrant::ProductIds() {
  std::vector<std::string> ids;
  for (const auto* row : Tables().ShopDiamondConfig().DataList()) ids.push_back(row->ProductId());
  return ids;
}

bool DiamondGrant::Grant(const std::string& productId, bool effect, eng::Vector3 position) {
  const cfg::ShopDiamondConfigItem* row = Row(productId);
  if (!row) {
    eng::Log::WarningF("no diamond pack sells {0}: its purchase stays ungranted", productId);
    return false;
  }
  ShopData* shop = ShopData::instance();
  // Read before it is cleared, so this grant still doubles: a row of 60 gives 120 now, and 60 next
  // time unless the flag is set again.
  bool isDouble = shop->GetDouble();
  if (isDouble) shop->SetDouble(false);
  UserData::instance()->addRes(static_cast<int>(Enum::ItemId::Diamond), row->Diamond() * (isDouble ? 2 : 1), effect,
                               position);
  return true;
}

int DiamondGrant::GrantPaid(bool effect, eng::Vector3 position) {
  return InAppPurchasing::Instance()->GrantPaid(GrantWith(effect, position));
}

int DiamondGrant::GrantOwned(const std::string& productId, bool effect, eng::Vector3 position) {
  return InAppPurchasing::Instance()->GrantOwned(productId, GrantWith(effect, position));
}

int DiamondGrant::OfferAtStartup() {
  // No cell was tapped here, so there is no effect and no position to start one from.
  return InAppPurchasing::Instance()->OfferAtStartup(ProductIds(), GrantWith(false, {}));
}

}  // namespace Game
