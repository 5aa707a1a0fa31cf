#pragma once
// The report codes of the iOS purchasing bridge (its own codes, unrelated to the socket
// channel's).
namespace Game::Purchasing {

struct ErrorCode {
  static constexpr int CODE_NOTALLOWEDPURCHASE = 101;
  static constexpr int CODE_GETTINGPRODUCTINFO = 102;
  static constexpr int CODE_GETPRODUCTINFOSUCCESS = 103;
  static constexpr int CODE_PRODUCTNOTEXISTS = 104;
  static constexpr int CODE_PURCHASESUCCESS = 105;
  static constexpr int CODE_PURCHASEFAILURE = 106;
  static constexpr int CODE_PURCHASING = 107;
  static constexpr int CODE_PURCHASERESTORED = 108;
  static constexpr int CODE_PURCHASEDEFERRED = 109;
};

}  // namespace Game::Purchasing
