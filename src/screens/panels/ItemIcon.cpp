/*
 * Both lookups read the item table through Row, whose Get throws for an unknown id; EffectView and
 * Item catch that.
 */
#include "screens/panels/ItemIcon.h"

#include "data/config/ConfigDataManager.h"

namespace Game {

namespace {
const cfg::ItemConfigItem& Row(int itemId) {
  return Framework::ConfigDataManager::Instance().tables->ItemConfig().Get(itemId);
}
}  // namespace

const std::string& ItemIcon::Address(int itemId) { return Row(itemId).Icon(); }

int ItemIcon::Type(int itemId) { return Row(itemId).Type(); }

}  // namespace Game
