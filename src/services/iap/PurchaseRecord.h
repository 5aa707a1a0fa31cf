#pragma once
// One purchase as the game keeps it in its stored data. The store's reports carry nothing,
// so the game notes each purchase before asking the store and follows it to the grant.
#include <string>

#include <nlohmann/json.hpp>

namespace Game {

enum class PurchaseState {
  Pending = 0,    // asked the store, no answer yet
  Paid = 1,       // the store answered success; diamonds not granted yet
  Failed = 2,     // the store answered a billing error
  Abandoned = 3,  // a newer purchase started before the store answered this one
  Granted = 4,    // the diamonds are granted and saved; the product is not consumed yet
  Consumed = 5,   // done
};

struct PurchaseRecord {
  std::string productId;
  int sequence = 0;  // local, increasing
  PurchaseState state = PurchaseState::Pending;
  int errorCode = 0;  // the billing error of a failed purchase
};

inline void to_json(nlohmann::json& j, const PurchaseRecord& r) {
  j = nlohmann::json{{"productId", r.productId},
                     {"sequence", r.sequence},
                     {"state", static_cast<int>(r.state)},
                     {"errorCode", r.errorCode}};
}

inline void from_json(const nlohmann::json& j, PurchaseRecord& r) {
  r.productId = j.value("productId", std::string());
  r.sequence = j.value("sequence", 0);
  r.state = static_cast<PurchaseState>(j.value("state", 0));
  r.errorCode = j.value("errorCode", 0);
}

}  // namespace Game
