#pragma once
// A platform's billing: buys, checks and consumes store products. Outcomes of a purchase
// arrive later, on the main thread, through the runner; at most one purchase is pending:
// a new Purchase replaces the callbacks of the last one.
#include <string>

#include "engine/core/Delegate.h"
#include "services/iap/IPurchaseMainThreadRunner.h"

namespace Game {

class IPurchasingClient {
 public:
  // The billing error of a purchase that the store could not be asked about (no billing
  // module, or its call failed).
  static constexpr int kNoAnswer = -1;
  // Ours, not the billing module's: a purchase asked while another has no answer yet.
  static constexpr int kPurchasePending = -100;

  virtual ~IPurchasingClient() = default;
  // Null detaches the client: later reports are dropped.
  virtual void SetMainRunner(IPurchaseMainThreadRunner* mainThreadRunner) = 0;
  // Once at start-up, before any purchase: connect the billing module (with the store's key).
  virtual void Create(const std::string& licenseKey) = 0;
  virtual void Create() = 0;
  // Asks the store; one of the two callbacks runs later, on the main thread, unless a newer
  // Purchase replaced them.
  virtual void Purchase(const std::string& productId, eng::Action<> onProductPurchased,
                        eng::Action<int> onBillingError) = 0;
  // Owned and not yet consumed.
  virtual bool IsPurchased(const std::string& productId) = 0;
  // False for a store that cannot be asked what is owned: its success reports are taken as
  // they come.
  virtual bool AnswersOwnership() const { return true; }
  // After the grant: the product can be bought again.
  virtual void Consume(const std::string& productId) = 0;
};

}  // namespace Game
