#pragma once
// Billing for desktops without a billing module. Nothing is ever bought without a store's
// answer: a purchase ends with the billing error kNoAnswer on the next frame, and nothing
// is owned.
#include <string>

#include "services/iap/IPurchasingClient.h"

namespace Game {

class PurchasingWinClient : public IPurchasingClient {
 public:
  void SetMainRunner(IPurchaseMainThreadRunner* mainThreadRunner) override { m_MainThreadRunner = mainThreadRunner; }
  void Create(const std::string& /*licenseKey*/) override {}
  void Create() override {}
  void Purchase(const std::string& /*productId*/, eng::Action<> /*onProductPurchased*/,
                eng::Action<int> onBillingError) override {
    if (m_MainThreadRunner && onBillingError)
      m_MainThreadRunner->RunOnMain(eng::Action<>([onBillingError] { onBillingError(kNoAnswer); }));
  }
  bool IsPurchased(const std::string& /*productId*/) override { return false; }
  void Consume(const std::string& /*productId*/) override {}

 private:
  IPurchaseMainThreadRunner* m_MainThreadRunner = nullptr;
};

}  // namespace Game
