/*
 * Receives native purchase reports through one static function and passes them to the client built
 * last. Under s_mutex, PurchasingCallback finds that client, and OnReport picks a callback slot by
 * code and hands a step to the runner, which calls the slot if it is set. Purchase fills the
 * success and failure slots; the others are public for the owner to set.
 */
#include "services/iap/PurchasingIosClient.h"

#include "services/iap/ErrorCode.h"
#include "services/iap/Externs.h"

namespace Game {

using Purchasing::ErrorCode;

PurchasingIosClient::PurchasingIosClient() {
  {
    // The pointer is set before the callback is registered, so the first report finds a client.
    // The lock ends before registration, because a report raised during it would need the same
    // mutex.
    std::lock_guard lock(s_mutex);
    purchasingIosClient = this;
  }
  Externs::setPurchasingCallback(&PurchasingIosClient::PurchasingCallback);
}

PurchasingIosClient::~PurchasingIosClient() {
  std::lock_guard lock(s_mutex);
  // A client built later may have taken the pointer, and its reports must go on.
  if (purchasingIosClient == this) purchasingIosClient = nullptr;
}

void PurchasingIosClient::SetMainRunner(IPurchaseMainThreadRunner* mainThreadRunner) {
  std::lock_guard lock(s_mutex);
  m_MainThreadRunner = mainThreadRunner;
}

void PurchasingIosClient::Purchase(const std::string& productId, eng::Action<> onProductPurchased,
                                   eng::Action<int> onBillingError) {
  onPurchaseSuccessCallback = std::move(onProductPurchased);
  onPurchaseFailureCallback = std::move(onBillingError);
  Externs::setNativeNotice(true);
  Externs::purchase(productId);
}

// Leaves the slots as they are, so reports reach whichever callbacks were set before.
void PurchasingIosClient::Purchase(const std::string& productId) { Externs::purchase(productId); }

void PurchasingIosClient::PurchasingCallback(const char* data, int code, int length) {
  std::lock_guard lock(s_mutex);
  if (purchasingIosClient) purchasingIosClient->OnReport(data, code, length);
}

// Called with s_mutex already held by PurchasingCallback; locking it again here would deadlock.
// Without a runner the step is dropped.
void PurchasingIosClient::Hand(eng::Action<> step) {
  if (m_MainThreadRunner) m_MainThreadRunner->RunOnMain(std::move(step));
}

void PurchasingIosClient::OnReport(const char* data, int code, int length) {
  // The slot is read when the step runs, on the main thread, where Purchase writes it.
  auto raise = [this](eng::Action<> PurchasingIosClient::*slot) {
    Hand(eng::Action<>([this, slot] {
      if (this->*slot) (this->*slot)();
    }));
  };
  switch (code) {
    case ErrorCode::CODE_NOTALLOWEDPURCHASE: return raise(&PurchasingIosClient::onNotAllowPurchaseCallback);
    case ErrorCode::CODE_GETTINGPRODUCTINFO: return raise(&PurchasingIosClient::onGettingProductInfoCallback);
    case ErrorCode::CODE_GETPRODUCTINFOSUCCESS: return raise(&PurchasingIosClient::onGetProductInfoSuccessCallback);
    case ErrorCode::CODE_PRODUCTNOTEXISTS: return raise(&PurchasingIosClient::onProductNotExistsCallback);
    case ErrorCode::CODE_PURCHASESUCCESS: {
      // The receipt text is verified by the native side; it is read and not kept here.
      if (data && length > 0) (void)std::string(data, static_cast<size_t>(length));
      return raise(&PurchasingIosClient::onPurchaseSuccessCallback);
    }
    case ErrorCode::CODE_PURCHASEFAILURE:
      // This slot takes an int, so it does not fit raise, which handles slots without arguments.
      return Hand(eng::Action<>([this] {
        if (onPurchaseFailureCallback) onPurchaseFailureCallback(ErrorCode::CODE_PURCHASEFAILURE);
      }));
    case ErrorCode::CODE_PURCHASING: return raise(&PurchasingIosClient::onPurchasing);
    case ErrorCode::CODE_PURCHASERESTORED: return raise(&PurchasingIosClient::onPurchaseStored);
    case ErrorCode::CODE_PURCHASEDEFERRED: return raise(&PurchasingIosClient::onPurchaseDeffered);
    default: return;  // unknown codes are ignored
  }
}

}  // namespace Game
