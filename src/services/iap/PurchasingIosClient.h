#pragma once
// The iOS billing client: purchases through the native entry points, reports by code
// through one static function. Nothing in this build makes it. Each slot is handed to the
// main-thread runner.
#include <mutex>
#include <string>

#include "engine/core/Delegate.h"
#include "services/iap/IPurchasingClient.h"

namespace Game {

class PurchasingIosClient : public IPurchasingClient {
 public:
  PurchasingIosClient();
  ~PurchasingIosClient() override;

  eng::Action<> onNotAllowPurchaseCallback;
  eng::Action<> onGettingProductInfoCallback;
  eng::Action<> onGetProductInfoSuccessCallback;
  eng::Action<> onProductNotExistsCallback;
  eng::Action<> onPurchaseSuccessCallback;
  eng::Action<> onPurchasing;
  eng::Action<> onPurchaseStored;
  eng::Action<> onPurchaseDeffered;
  eng::Action<int> onPurchaseFailureCallback;

  void SetMainRunner(IPurchaseMainThreadRunner* mainThreadRunner) override;
  void Create(const std::string&) override {}
  void Create() override {}
  void Purchase(const std::string& productId, eng::Action<> onProductPurchased,
                eng::Action<int> onBillingError) override;
  void Purchase(const std::string& productId);
  bool IsPurchased(const std::string&) override { return false; }
  bool AnswersOwnership() const override { return false; }
  void Consume(const std::string&) override {}

  // The native report, from any thread: forwarded to the client built last.
  static void PurchasingCallback(const char* data, int code, int length);

 private:
  void OnReport(const char* data, int code, int length);
  void Hand(eng::Action<> step);

  static inline std::mutex s_mutex;  // guards purchasingIosClient and the runners
  static inline PurchasingIosClient* purchasingIosClient = nullptr;
  IPurchaseMainThreadRunner* m_MainThreadRunner = nullptr;
};

}  // namespace Game
