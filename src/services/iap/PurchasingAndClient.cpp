/*
 * Drives the Java billing object and turns its reports into steps for the main thread. Build
 * creates the client and passes it to Java as the listener; SetMainRunner must then attach a
 * runner, since Hand drops steps without one. Purchase stores the caller's two callbacks and calls
 * Java. A report comes in through a function bound in the constructor, goes through Hand to the
 * runner, and ends in the matching On method, which calls the stored callback.
 */
#include "services/iap/PurchasingAndClient.h"

#include "engine/native/JavaClass.h"
#include "services/core/JavaGuard.h"

namespace Game {

// Key is a private type: the constructor can be public, as make_shared needs, while outside code
// cannot name its argument. While m_inAppPurchasing is null the client still works as an object:
// queries return false or an empty string, and Purchase reports kNoAnswer.
std::shared_ptr<PurchasingAndClient> PurchasingAndClient::Build() {
  auto client = std::make_shared<PurchasingAndClient>(Key{});
  JavaGuard::Call("InAppPurchasing.<init>", [&] {
    auto activity = eng::JavaClass(ActivityClassName).GetStatic<std::shared_ptr<eng::JavaObject>>(ActivityFieldName);
    client->m_inAppPurchasing =
        eng::JavaClass(PurchasingClassName).New(activity, std::static_pointer_cast<eng::JavaProxy>(client));
  });
  return client;
}

PurchasingAndClient::PurchasingAndClient(Key) : eng::JavaProxy(PurchasingListenerClassName) {
  Bind("onProductPurchasedCallback", [this] { Hand(eng::Action<>(ENG_METHOD(this, OnProductPurchased))); });
  Bind("onBillingErrorCallback", [this](const eng::JavaArgs& args) {
    // A code of another kind reads as 0 rather than failing on the native thread.
    int code = 0;
    if (!args.empty()) JavaGuard::Call("onBillingErrorCallback", [&] { code = eng::FromJava<int>(args[0]); });
    // The code is captured by value because the step can outlive this call and its args.
    Hand(eng::Action<>([this, code] { OnBillingError(code); }, "OnBillingError"));
    return eng::JavaValue{};
  });
  Bind("onPurchaseHistoryRestoredCallback",
       [this] { Hand(eng::Action<>(ENG_METHOD(this, OnPurchaseHistoryRestored))); });
}

void PurchasingAndClient::SetMainRunner(IPurchaseMainThreadRunner* mainThreadRunner) {
  // Hand holds the same mutex while it uses the runner, so once this returns no report is still
  // inside the old one.
  std::lock_guard lock(m_runnerMutex);
  m_MainThreadRunner = mainThreadRunner;
}

void PurchasingAndClient::Hand(eng::Action<> step) {
  // The mutex is not recursive, so RunOnMain must not call Hand or SetMainRunner on this thread.
  std::lock_guard lock(m_runnerMutex);
  if (m_MainThreadRunner) m_MainThreadRunner->RunOnMain(std::move(step));
}

void PurchasingAndClient::OnProductPurchased() {
  // Kept for later reports: the caller tells a late report of an earlier purchase from this
  // one's by the store's ownership. Copied first: the callback may start the next purchase.
  eng::Action<> callback = m_onProductPurchased;
  if (callback) callback();
}

void PurchasingAndClient::OnBillingError(int code) {
  // Copied because the callback may call Purchase, which overwrites this slot.
  eng::Action<int> callback = m_onBillingError;
  // Cleared before the callback runs: clearing it afterwards would wipe the success callback of a
  // purchase started from inside it.
  m_onProductPurchased = nullptr;
  if (callback) callback(code);
}

void PurchasingAndClient::OnPurchaseHistoryRestored() {
  if (m_onPurchaseHistoryRestored) m_onPurchaseHistoryRestored();
}

void PurchasingAndClient::Create(const std::string& licenseKey) {
  if (!m_inAppPurchasing) return;
  JavaGuard::Call("create", [&] { m_inAppPurchasing->Call("create", licenseKey); });
}

void PurchasingAndClient::Purchase(const std::string& productId, eng::Action<> onProductPurchased,
                                   eng::Action<int> onBillingError) {
  // Both slots are filled before Java is called, so a report raised during the call finds this
  // purchase's callbacks.
  m_onBillingError = std::move(onBillingError);
  m_onProductPurchased = std::move(onProductPurchased);
  bool asked =
      m_inAppPurchasing && JavaGuard::Call("purchase", [&] { m_inAppPurchasing->Call<bool>("purchase", productId); });
  // A failed call takes the same road as a reported error, so the caller handles both in one
  // place.
  if (!asked) Hand(eng::Action<>([this] { OnBillingError(kNoAnswer); }, "OnBillingError"));
}

// False means either not owned or that the question could not be asked; the last argument is the
// result for a failed call.
bool PurchasingAndClient::IsPurchased(const std::string& productId) {
  if (!m_inAppPurchasing) return false;
  return JavaGuard::Call(
      "isPurchased", [&] { return m_inAppPurchasing->Call<bool>("isPurchased", productId); }, false);
}

void PurchasingAndClient::Consume(const std::string& productId) {
  if (!m_inAppPurchasing) return;
  JavaGuard::Call("consume", [&] { m_inAppPurchasing->Call("consume", productId); });
}

bool PurchasingAndClient::Subscribe(const std::string& subscriptionId) {
  if (!m_inAppPurchasing) return false;
  return JavaGuard::Call(
      "subscribe", [&] { return m_inAppPurchasing->Call<bool>("subscribe", subscriptionId); }, false);
}

bool PurchasingAndClient::IsSubscribed(const std::string& subscriptionId) {
  if (!m_inAppPurchasing) return false;
  return JavaGuard::Call(
      "isSubscribed", [&] { return m_inAppPurchasing->Call<bool>("isSubscribed", subscriptionId); }, false);
}

std::string PurchasingAndClient::GetProductListingDetails(const std::string& productId) {
  if (!m_inAppPurchasing) return {};
  return JavaGuard::Call("getProductListingDetails",
                         [&] { return m_inAppPurchasing->Call<std::string>("getProductListingDetails", productId); });
}

std::string PurchasingAndClient::GetSubscriptionListingDetails(const std::string& subscriptionId) {
  if (!m_inAppPurchasing) return {};
  return JavaGuard::Call("getSubscriptionListingDetails", [&] {
    return m_inAppPurchasing->Call<std::string>("getSubscriptionListingDetails", subscriptionId);
  });
}

void PurchasingAndClient::LoadOwnerPurchasesFromGoogle() {
  if (!m_inAppPurchasing) return;
  JavaGuard::Call("loadOwnerPurchasesFromGoogle", [&] { m_inAppPurchasing->Call("loadOwnerPurchasesFromGoogle"); });
}

}  // namespace Game
