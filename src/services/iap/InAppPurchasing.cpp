/*
 * Takes a store purchase from request to consumption by moving a ledger record through its states.
 * Purchase opens the record and gives the client two callbacks; the client's reports come back
 * through RunOnMain and settle it. GrantPaid then works through the paid records, and SettleOwned
 * first brings the ledger into line with what the store owns. Init has to come first, as the other
 * methods rely on the ledger and client it sets up.
 */
#include "services/iap/InAppPurchasing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/constant/PurchaseConst.h"
#include "services/iap/PurchasingAndClient.h"

namespace Game {

InAppPurchasing* InAppPurchasing::Instance() {
  if (!m_instance) {
    eng::GameObject* go = eng::GameObject::Create("InAppPurchasing");
    InAppPurchasing* component = go->AddComponent<InAppPurchasing>();
    m_instance = component;
    component->Init();
    eng::DontDestroyOnLoad(go);
  }
  return m_instance.get();
}

void InAppPurchasing::Init() {
  m_sender = MainThreadHandOff::Current();
  m_ledger = std::make_unique<PurchaseLedger>();
  SetClient(PurchasingAndClient::Build());
}

void InAppPurchasing::SetClient(std::shared_ptr<IPurchasingClient> client) {
  if (m_purchasingClient) m_purchasingClient->SetMainRunner(nullptr);
  m_purchasingClient = std::move(client);
  if (m_purchasingClient) m_purchasingClient->SetMainRunner(this);
}

InAppPurchasing::~InAppPurchasing() { Shutdown(); }

void InAppPurchasing::OnDestroy() {
  // The handle is cleared only if it still names this component, so a newer instance is left in
  // place.
  if (m_instance.get() == this) m_instance.reset();
  Shutdown();
}

void InAppPurchasing::Shutdown() {
  *m_alive = false;
  // The native side may keep the client: it must not reach this component again.
  if (m_purchasingClient) m_purchasingClient->SetMainRunner(nullptr);
}

void InAppPurchasing::RunOnMain(eng::Action<> action) {
  // Captures the shared flag and not this, so an action still queued when the component is
  // destroyed can test the flag and do nothing.
  m_sender.Post([alive = m_alive, action = std::move(action)] {
    if (*alive && action) action();
  });
}

void InAppPurchasing::Create(const std::string& licenseKey) {
  if (licenseKey.empty()) eng::Log::Warning("billing started without the store's public key");
  m_purchasingClient->Create(licenseKey);
}

void InAppPurchasing::Create() { Create(Framework::PurchaseConst::Key()); }

void InAppPurchasing::Purchase(const std::string& productId, eng::Action<> onProductPurchased,
                               eng::Action<int> onBillingError) {
  if (m_purchasing) {
    // The client keeps one set of callbacks: a second purchase would take the first's report.
    eng::Log::WarningF("purchase of {0} refused: another purchase has no answer yet", productId);
    // The refusal is posted like a real report, so the caller's callback does not run inside
    // Purchase.
    RunOnMain([onBillingError] {
      if (onBillingError) onBillingError(IPurchasingClient::kPurchasePending);
    });
    return;
  }
  m_purchasing = true;
  int seq = m_ledger->BeginPurchase(productId);
  m_purchasingClient->Purchase(
      productId,
      eng::Action<>(
          [this, seq, productId, onProductPurchased] {
            const PurchaseRecord* record = m_ledger->Find(seq);
            if (!record || record->state != PurchaseState::Pending) return;  // a repeated report
            if (!Owned(productId)) {
              // Returning here leaves the record pending and the purchase open, so the report that
              // belongs to it can still settle it.
              eng::Log::WarningF("a purchase report while {0} is asked, which the store does not own: nothing paid",
                                 productId);
              return;
            }
            if (m_ledger->FindLatest(productId, PurchaseState::Paid)) {
              eng::Log::WarningF("{0} is owned once and already has a paid record: nothing more paid", productId);
              return;
            }
            // Both steps precede the caller's callback: it may start the next purchase, and a
            // GrantPaid called from it finds this record paid.
            m_purchasing = false;
            m_ledger->MarkPaid(seq);
            if (onProductPurchased) onProductPurchased();
          },
          onProductPurchased ? onProductPurchased.MethodName() : "onProductPurchased"),
      eng::Action<int>(
          [this, seq, onBillingError](int code) {
            m_purchasing = false;
            m_ledger->MarkFailed(seq, code);
            if (onBillingError) onBillingError(code);
          },
          onBillingError ? onBillingError.MethodName() : "onBillingError"));
}

bool InAppPurchasing::Owned(const std::string& productId) {
  return !m_purchasingClient->AnswersOwnership() || m_purchasingClient->IsPurchased(productId);
}

bool InAppPurchasing::IsPurchased(const std::string& productId) { return m_purchasingClient->IsPurchased(productId); }

void InAppPurchasing::Consume(const std::string& productId) { m_purchasingClient->Consume(productId); }

// With three paid records, one not owned by the store and one refused by grant, the result is 1.
// The two skipped records stay paid and come up again on a later call.
int InAppPurchasing::GrantPaid(const Grant& grant) {
  int granted = 0;
  for (const PurchaseRecord& record : m_ledger->PaidUngranted()) {
    if (!Owned(record.productId)) {
      eng::Log::WarningF("paid record {0} of {1} not granted: the store does not own the product", record.sequence,
                         record.productId);
      continue;
    }
    if (!grant || !grant(record)) continue;
    // Marking comes before consuming: if the run ends between the two, the product is still owned
    // and its record granted, so SettleOwned only consumes it and nothing is granted twice.
    if (!m_ledger->MarkGranted(record.sequence)) continue;
    ++granted;
    m_purchasingClient->Consume(record.productId);
    m_ledger->MarkConsumed(record.sequence);
  }
  return granted;
}

int InAppPurchasing::OfferAtStartup(const std::vector<std::string>& productIds, const Grant& grant) {
  if (m_offered) return 0;
  m_offered = true;
  // Asks IsPurchased and not Owned, which would count every listed product as owned for a store
  // that cannot answer.
  for (const std::string& productId : productIds)
    if (m_purchasingClient->IsPurchased(productId)) SettleOwned(productId);
  return GrantPaid(grant);
}

int InAppPurchasing::GrantOwned(const std::string& productId, const Grant& grant) {
  SettleOwned(productId);
  return GrantPaid(grant);
}

void InAppPurchasing::SettleOwned(const std::string& productId) {
  // An owned product with no granted or paid record gets a paid one, which the GrantPaid that
  // follows can grant. One that already has a paid record is left as it is, so it is not paid
  // twice.
  if (const PurchaseRecord* done = m_ledger->FindLatest(productId, PurchaseState::Granted)) {
    // Granted before a crash, never consumed: consume only.
    int seq = done->sequence;
    m_purchasingClient->Consume(productId);
    m_ledger->MarkConsumed(seq);
  } else if (!m_ledger->FindLatest(productId, PurchaseState::Paid)) {
    m_ledger->AddPaid(productId);
  }
}

}  // namespace Game
