#pragma once
// The Android billing client: a Java billing object of the native side, and the Java
// interface proxy through which that object reports. Reports only build a step for the
// main-thread runner; the callbacks are read and cleared in those steps.
#include <memory>
#include <mutex>
#include <string>

#include "engine/native/JavaObject.h"
#include "engine/native/JavaProxy.h"
#include "services/iap/IPurchasingClient.h"

namespace Game {

class PurchasingAndClient : public eng::JavaProxy,
                            public IPurchasingClient,
                            public std::enable_shared_from_this<PurchasingAndClient> {
  struct Key {};

 public:
  static constexpr const char* PurchasingClassName = "com.orlenwick.iap.InAppPurchasing";
  static constexpr const char* PurchasingListenerClassName = "com.orlenwick.iap.PurchasingListener";
  static constexpr const char* ActivityClassName = "com.engine.player.GamePlayerActivity";
  static constexpr const char* ActivityFieldName = "currentActivity";

  // Constructs the Java billing object with the host activity and this proxy as listener.
  static std::shared_ptr<PurchasingAndClient> Build();
  explicit PurchasingAndClient(Key);

  void SetMainRunner(IPurchaseMainThreadRunner* mainThreadRunner) override;
  void Create(const std::string& licenseKey) override;
  void Create() override { Create(std::string()); }
  // A purchase whose call fails reports the billing error kNoAnswer on the next frame.
  void Purchase(const std::string& productId, eng::Action<> onProductPurchased,
                eng::Action<int> onBillingError) override;
  bool IsPurchased(const std::string& productId) override;
  void Consume(const std::string& productId) override;

  // Calls of the billing object that the game does not make.
  bool Subscribe(const std::string& subscriptionId);
  bool IsSubscribed(const std::string& subscriptionId);
  std::string GetProductListingDetails(const std::string& productId);
  std::string GetSubscriptionListingDetails(const std::string& subscriptionId);
  void LoadOwnerPurchasesFromGoogle();

 private:
  // From any thread: hands the step to the runner, or drops it when detached.
  void Hand(eng::Action<> step);
  void OnProductPurchased();
  void OnBillingError(int code);
  void OnPurchaseHistoryRestored();

  std::shared_ptr<eng::JavaObject> m_inAppPurchasing;
  eng::Action<> m_onProductPurchased;
  eng::Action<int> m_onBillingError;
  eng::Action<> m_onPurchaseHistoryRestored;
  std::mutex m_runnerMutex;
  IPurchaseMainThreadRunner* m_MainThreadRunner = nullptr;
};

}  // namespace Game
