#pragma once
// Diamonds for paid store records, by the daily double rule. Every purchase is granted
// here from its stored record (the diamond page's success callback, an owned product found
// at a tap, the hall's start-up offer), so each paid record pays once whether or not the
// page is still shown.
#include <string>
#include <vector>

#include "data/config/ShopDiamondConfigItem.h"
#include "engine/core/Math.h"

namespace Game {

class DiamondGrant {
 public:
  // The row that sells the product; null for an unknown product.
  static const cfg::ShopDiamondConfigItem* Row(const std::string& productId);
  static std::vector<std::string> ProductIds();

  // Adds the row's diamonds, twice while the double flag is on (the flag is cleared
  // first); false, with nothing added, for an unknown product.
  static bool Grant(const std::string& productId, bool effect, eng::Vector3 position);
  // Every paid record the store owns is granted, marked and consumed; how many.
  static int GrantPaid(bool effect, eng::Vector3 position);
  // The same for a product the store reports owned at a tap.
  static int GrantOwned(const std::string& productId, bool effect, eng::Vector3 position);
  // Once a run, from the hall load: purchases a crash or a closed page left ungranted.
  static int OfferAtStartup();
};

}  // namespace Game
