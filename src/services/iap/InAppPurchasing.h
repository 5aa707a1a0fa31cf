#pragma once
// The single entry point of store purchases: a component on the scene object
// "InAppPurchasing" that survives scene loads, holding the billing client, and the
// client's main-thread runner (reports run on the main thread one frame later).
//
// It keeps every purchase in the stored data (PurchaseLedger): before the store is asked,
// a pending record; the store's success makes it paid, a billing error failed. A paid
// purchase is granted by its owner (the diamond page) in this order: grant and save the
// diamonds, mark the record granted, only then consume the product (GrantPaid does all
// three). A paid record that was never granted, say after a crash, is offered again at the
// next start (OfferAtStartup).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "services/core/MainThreadHandOff.h"
#include "services/iap/IPurchaseMainThreadRunner.h"
#include "services/iap/IPurchasingClient.h"
#include "services/iap/PurchaseLedger.h"

namespace Game {

class InAppPurchasing : public eng::Component, public IPurchaseMainThreadRunner {
 public:
  static constexpr const char* kTypeName = "InAppPurchasing";
  const char* TypeName() const override { return kTypeName; }
  std::unique_ptr<eng::Component> CloneComponent() const override { return std::make_unique<InAppPurchasing>(); }

  // Grants one paid record's product; true when granted and saved.
  using Grant = std::function<bool(const PurchaseRecord&)>;

  InAppPurchasing() = default;
  ~InAppPurchasing() override;

  // Made on first use with the Android client; a new one once the object is destroyed.
  static InAppPurchasing* Instance();

  // Starts billing with the store's public key.
  void Create(const std::string& licenseKey);
  // The same with the key of the settings (PurchaseConst).
  void Create();
  // Notes a pending record, then asks the store. The callbacks run on the main thread: the
  // success one at most once, after the record is marked paid, which needs the store to
  // report the product owned (a late report of an earlier purchase pays nothing); the error
  // one with the billing module's code, after the record is marked failed. While one
  // purchase has no answer, another is refused with kPurchasePending and changes nothing.
  void Purchase(const std::string& productId, eng::Action<> onProductPurchased, eng::Action<int> onBillingError);
  bool IsPurchased(const std::string& productId);
  void Consume(const std::string& productId);

  void RunOnMain(eng::Action<> action) override;

  std::vector<PurchaseRecord> GetPaidUngranted() const { return m_ledger->PaidUngranted(); }
  bool MarkGranted(int sequence) { return m_ledger->MarkGranted(sequence); }
  // For every paid record whose product the store owns: grant, then mark it granted, then
  // consume; returns how many.
  int GrantPaid(const Grant& grant);
  // Once a run: settles the owned products among productIds (an owned product already
  // granted is consumed; one with no record gets a paid record), then GrantPaid. Zero on
  // later calls.
  int OfferAtStartup(const std::vector<std::string>& productIds, const Grant& grant);
  // The store owns productId now (IsPurchased): settles it as the start-up offer does, then
  // GrantPaid.
  int GrantOwned(const std::string& productId, const Grant& grant);
  // A purchase has been asked and has no answer yet.
  bool purchasing() const { return m_purchasing; }

  const PurchaseLedger& ledger() const { return *m_ledger; }
  IPurchasingClient* client() const { return m_purchasingClient.get(); }
  // Replaces the client (another platform's).
  void SetClient(std::shared_ptr<IPurchasingClient> client);

 protected:
  void OnDestroy() override;

 private:
  void Init();
  void Shutdown();
  bool Owned(const std::string& productId);
  // An owned product already granted is consumed; one with no record gets a paid record.
  void SettleOwned(const std::string& productId);

  static inline eng::Handle<InAppPurchasing> m_instance;
  MainThreadHandOff::Sender m_sender;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  std::unique_ptr<PurchaseLedger> m_ledger;
  std::shared_ptr<IPurchasingClient> m_purchasingClient;
  bool m_offered = false;
  bool m_purchasing = false;
};

}  // namespace Game
