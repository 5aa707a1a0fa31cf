/*
 * Exercises in-app purchases from the request to the consumed product, with the fake playing the
 * billing module and a set of owned products playing the store. A purchase opens a pending record
 * in the ledger; a report through the listener settles it as paid or failed, and the caller's
 * callback runs at the next Step. GrantPaid then gives the goods, marks the record granted and
 * consumes the product, in that order, so that a crash in between neither loses nor repeats a
 * grant. Restart drops the running app but keeps the stored ledger, which is how the crash cases
 * are played. The last tests swap in the desktop and iOS clients.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/constant/PurchaseConst.h"
#include "services/iap/ErrorCode.h"
#include "services/iap/InAppPurchasing.h"
#include "services/iap/PurchasingIosClient.h"
#include "services/iap/PurchasingWinClient.h"
#include "services/support/ServicesTest.h"

namespace {

using namespace Game;
using svtest::ServicesTest;

constexpr const char* kBilling = "com.orlenwick.iap.InAppPurchasing";
constexpr const char* kListener = "com.orlenwick.iap.PurchasingListener";
constexpr const char* kPlayer = "com.engine.player.GamePlayerActivity";

// What the callers of one purchase saw.
struct Outcome {
  // A counter and a list rather than flags, so that a callback run twice shows up.
  int successes = 0;
  std::vector<int> errors;
};

// The fake store shares the owned set with the tests: Sell adds to it, consume removes from it and
// isPurchased looks in it. The set lives in the fixture, so it survives Restart as a real store
// would.
class PurchasingTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The billing object is constructed with this activity; its id 99 shows up again in the
    // expected constructor arguments.
    fake->SetResult(kPlayer, "currentActivity", std::make_shared<eng::JavaObject>("android.app.Activity", 99));
    // The store owns what it sold until it is consumed.
    fake->SetAnswer(kBilling, "isPurchased", [this](const eng::NativeCall& c) {
      return eng::JavaValue(owned.count(std::get<std::string>(c.args.at(0))) > 0);
    });
    fake->SetAnswer(kBilling, "consume", [this](const eng::NativeCall& c) {
      owned.erase(std::get<std::string>(c.args.at(0)));
      return eng::JavaValue{};
    });
  }
  // The store sells the product and reports success.
  void Sell(const std::string& product) {
    // Ownership comes first, because a success report for a product the store does not own is not
    // accepted.
    owned.insert(product);
    Report(Listener(), "onProductPurchasedCallback");
  }
  InAppPurchasing* Iap() { return InAppPurchasing::Instance(); }
  // The latest listener made. After a restart or a new component this is a different object, so
  // tests about late reports keep the old one.
  std::shared_ptr<eng::JavaProxy> Listener() { return fake->LastProxy(kListener); }
  // The callbacks hold a reference to out, so it must live until the purchase has settled and the
  // frame has been stepped.
  void Buy(const std::string& product, Outcome& out) {
    Iap()->Purchase(
        product, [&out] { ++out.successes; }, [&out](int code) { out.errors.push_back(code); });
  }
  std::set<std::string> owned;
  // The states of the stored records, oldest first.
  std::vector<PurchaseState> States() {
    std::vector<PurchaseState> out;
    for (auto& r : Iap()->ledger().records()) out.push_back(r.state);
    return out;
  }
};

TEST_F(PurchasingTest, EveryBillingCallNamesItsMethodAndArguments) {
  // Replaces the answer from SetUp, so ownership is true here without a sale.
  fake->SetResult(kBilling, "isPurchased", true);
  InAppPurchasing* iap = Iap();
  EXPECT_EQ(iap->gameObject().name(), "InAppPurchasing");
  EXPECT_EQ(InAppPurchasing::Instance(), iap);
  iap->Create("key-from-the-login");
  // Without an argument the built-in key is used; the expected list below shows both keys in turn.
  iap->Create();
  Outcome out;
  Buy("diamond_1", out);
  EXPECT_TRUE(iap->IsPurchased("diamond_1"));
  iap->Consume("diamond_1");
  // The activity is fetched once for the whole run of calls, not once for each.
  EXPECT_EQ(CallsOf(kPlayer), std::vector<std::string>{"currentActivity()"});
  EXPECT_EQ(CallsOf(kBilling), (std::vector<std::string>{
                                   std::string("<init>(<android.app.Activity#99>, <") + kListener + ">)",
                                   "create(\"key-from-the-login\")",
                                   "create(\"" + Framework::PurchaseConst::Key() + "\")",
                                   "purchase(\"diamond_1\")",
                                   "isPurchased(\"diamond_1\")",
                                   "consume(\"diamond_1\")",
                               }));
  EXPECT_FALSE(Framework::PurchaseConst::Key().empty());
  // Every call on the billing object goes to the object it made.
  auto made = fake->CallsTo(kBilling, "<init>").at(0).objectId;
  for (auto& c : fake->CallsTo(kBilling, "purchase")) EXPECT_EQ(c.objectId, made);
}

// A series of reports for one purchase, and the callbacks and record state it must end in. The
// code is ignored for reports that carry no argument.
struct ReportCase {
  const char* name;
  std::vector<std::pair<std::string, int>> reports;  // method, code (for errors)
  int successes;
  std::vector<int> errors;
  PurchaseState state;
};
// Prints the case name instead of the raw bytes of the struct.
inline void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class PurchaseReportTest : public PurchasingTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(PurchaseReportTest, RunsTheCallbacksOnTheMainThreadAndKeepsTheRecord) {
  const ReportCase& c = GetParam();
  Outcome out;
  Buy("diamond_1", out);
  // The record exists before any answer, so a purchase interrupted here still leaves a trace.
  EXPECT_EQ(States(), std::vector<PurchaseState>{PurchaseState::Pending});
  // Owned in the error cases too, so the outcome there depends on the report and not on ownership.
  owned.insert("diamond_1");
  for (auto& [method, code] : c.reports)
    Report(Listener(), method, method == "onBillingErrorCallback" ? eng::MakeJavaArgs(code) : eng::JavaArgs{});
  // All reports have been sent but no frame has run, so the callbacks must still be waiting.
  EXPECT_EQ(out.successes, 0);
  EXPECT_TRUE(out.errors.empty());
  Step();
  EXPECT_EQ(out.successes, c.successes);
  EXPECT_EQ(out.errors, c.errors);
  ASSERT_EQ(Iap()->ledger().records().size(), 1u);
  EXPECT_EQ(Iap()->ledger().records()[0].state, c.state);
  EXPECT_EQ(eng::PlayerPrefs::pendingCount(), 0) << "the record is committed at once";
}

// The paired cases fix what a second report does. A repeated success counts once, and a success
// after an error is ignored. An error after a success still reaches the caller as 2, but the
// record stays paid so that the goods can be granted. A restored history settles nothing and
// leaves the record pending.
INSTANTIATE_TEST_SUITE_P(
    Reports, PurchaseReportTest,
    ::testing::Values(
        ReportCase{"Success", {{"onProductPurchasedCallback", 0}}, 1, {}, PurchaseState::Paid},
        ReportCase{"Cancelled", {{"onBillingErrorCallback", 1}}, 0, {1}, PurchaseState::Failed},
        ReportCase{"Unavailable", {{"onBillingErrorCallback", 3}}, 0, {3}, PurchaseState::Failed},
        ReportCase{"DeveloperError", {{"onBillingErrorCallback", 5}}, 0, {5}, PurchaseState::Failed},
        ReportCase{"AlreadyOwned", {{"onBillingErrorCallback", 7}}, 0, {7}, PurchaseState::Failed},
        ReportCase{"SuccessTwice",
                   {{"onProductPurchasedCallback", 0}, {"onProductPurchasedCallback", 0}},
                   1,
                   {},
                   PurchaseState::Paid},
        ReportCase{"ErrorThenSuccess",
                   {{"onBillingErrorCallback", 6}, {"onProductPurchasedCallback", 0}},
                   0,
                   {6},
                   PurchaseState::Failed},
        ReportCase{"SuccessThenError",
                   {{"onProductPurchasedCallback", 0}, {"onBillingErrorCallback", 2}},
                   1,
                   {2},
                   PurchaseState::Paid},
        ReportCase{"HistoryRestored", {{"onPurchaseHistoryRestoredCallback", 0}}, 0, {}, PurchaseState::Pending}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchasingTest, EveryBillingCodeReachesTheCallerUnchangedAndIsKept) {
  // The billing module's codes, including the negative ones of a lost service.
  const std::vector<int> codes = {-3, -2, -1, 1, 2, 3, 4, 5, 6, 7, 8, 12};
  // Each round must settle before the next one buys, since a purchase made while another is
  // pending is refused.
  for (int code : codes) {
    Outcome out;
    Buy("diamond_1", out);
    Report(Listener(), "onBillingErrorCallback", eng::MakeJavaArgs(code));
    Step();
    EXPECT_EQ(out.errors, std::vector<int>{code});
    EXPECT_EQ(out.successes, 0);
    const PurchaseRecord& last = Iap()->ledger().records().back();
    EXPECT_EQ(last.state, PurchaseState::Failed);
    EXPECT_EQ(last.errorCode, code);
  }
  // One failed record for each of the twelve codes: a repeated purchase of the same product adds a
  // record and does not overwrite the last.
  EXPECT_EQ(Iap()->ledger().records().size(), codes.size());
  EXPECT_TRUE(Iap()->GetPaidUngranted().empty());
}

TEST_F(PurchasingTest, OldFinishedRecordsGoOpenOnesStayAndSequencesNeverRepeat) {
  Outcome paid;
  Buy("diamond_9", paid);
  Sell("diamond_9");
  Step();
  // Remembered so that the surviving record can be recognised after the pruning.
  const int paidSequence = Iap()->GetPaidUngranted().at(0).sequence;
  // Five more failures than the ledger keeps, enough to force the oldest finished records out.
  for (size_t i = 0; i < PurchaseLedger::kFinishedKept + 5; ++i) {
    Outcome out;
    Buy("diamond_1", out);
    Report(Listener(), "onBillingErrorCallback", eng::MakeJavaArgs(1));
    Step();
  }
  // The kept finished records plus the open paid one, which is older than all of them but must
  // stay because its goods are still owed.
  EXPECT_EQ(Iap()->ledger().records().size(), PurchaseLedger::kFinishedKept + 1);
  ASSERT_EQ(Iap()->GetPaidUngranted().size(), 1u);
  EXPECT_EQ(Iap()->GetPaidUngranted()[0].sequence, paidSequence);
  const int lastBefore = Iap()->ledger().records().back().sequence;
  // The new app reads the ledger from storage, so the next sequence must carry on from the stored
  // ones and not start over.
  Restart();
  Outcome out;
  Buy("diamond_2", out);
  EXPECT_GT(Iap()->ledger().records().back().sequence, lastBefore);
}

TEST_F(PurchasingTest, ASecondPurchaseWhileOneIsPendingIsRefusedAndChangesNothing) {
  Outcome first, second;
  Buy("diamond_1", first);
  Buy("diamond_2", second);
  EXPECT_TRUE(second.errors.empty()) << "never inside the call";
  Step();
  // The refusal has its own code and arrives at the next frame, like a store error.
  EXPECT_EQ(second.errors, std::vector<int>{IPurchasingClient::kPurchasePending});
  EXPECT_EQ(fake->CallsTo(kBilling, "purchase").size(), 1u) << "the store is not asked";
  // The refused attempt leaves no record; the only one is still that of diamond_1.
  EXPECT_EQ(States(), std::vector<PurchaseState>{PurchaseState::Pending});

  Sell("diamond_1");
  Step();
  std::vector<std::string> granted;
  Iap()->GrantPaid([&](const PurchaseRecord& r) {
    granted.push_back(r.productId);
    return true;
  });
  EXPECT_EQ(first.successes, 1);
  EXPECT_EQ(second.successes, 0);
  // The grant names diamond_1, so the refused attempt did not change which product the success
  // belongs to.
  EXPECT_EQ(granted, std::vector<std::string>{"diamond_1"});
  EXPECT_EQ(States(), std::vector<PurchaseState>{PurchaseState::Consumed});
}

TEST_F(PurchasingTest, ALateDuplicateReportGrantsOnlyWhatWasPaidOnce) {
  std::vector<std::string> granted;
  auto grant = [&](const PurchaseRecord& r) {
    granted.push_back(r.productId);
    return true;
  };
  Outcome a, b;
  Buy("diamond_1", a);
  Sell("diamond_1");
  Step();
  Iap()->GrantPaid(grant);  // consumed: the store no longer owns diamond_1

  Buy("diamond_2", b);
  // diamond_2 is now the pending purchase, but it is not in owned, so this success must not be
  // credited to it.
  Report(Listener(), "onProductPurchasedCallback");  // diamond_1's report again, late
  Step();
  EXPECT_EQ(b.successes, 0);
  EXPECT_EQ(Iap()->GrantPaid(grant), 0);
  Sell("diamond_2");
  // Two success reports reach the listener before the frame is stepped; together they may pay for
  // diamond_2 just once.
  Report(Listener(), "onProductPurchasedCallback");  // and that one twice
  Step();
  EXPECT_EQ(Iap()->GrantPaid(grant), 1);
  EXPECT_EQ(Iap()->GrantPaid(grant), 0);
  EXPECT_EQ(a.successes, 1);
  EXPECT_EQ(b.successes, 1);
  EXPECT_EQ(granted, (std::vector<std::string>{"diamond_1", "diamond_2"}));
  EXPECT_EQ(States(), (std::vector<PurchaseState>{PurchaseState::Consumed, PurchaseState::Consumed}));

  // A paid record whose product the store does not own is never granted.
  Outcome c;
  Buy("diamond_3", c);
  Sell("diamond_3");
  Step();
  // Empties the store behind the ledger's back. The record stays paid and ungranted, because
  // GrantPaid asks the store before it gives anything.
  owned.clear();
  EXPECT_EQ(Iap()->GrantPaid(grant), 0);
  EXPECT_EQ(Iap()->GetPaidUngranted().size(), 1u);
}

TEST_F(PurchasingTest, APaidPurchaseLostInACrashIsOfferedOnceAtTheNextStart) {
  Outcome out;
  Buy("diamond_3", out);
  Sell("diamond_3");
  Step();
  ASSERT_EQ(out.successes, 1);
  // The record is stored as paid and the product is still owned, which is the state a crash before
  // the grant leaves behind.
  Restart();  // the diamond page never granted

  std::vector<std::string> granted;
  auto grant = [&](const PurchaseRecord& r) {
    // Consuming first would lose the goods if the game stopped before the grant.
    EXPECT_TRUE(fake->CallsTo(kBilling, "consume").empty()) << "granted before it is consumed";
    granted.push_back(r.productId);
    return true;
  };
  // Replaces the fixture's answer to look at the ledger at the very moment of the consume, and
  // still removes the product from the store.
  fake->SetAnswer(kBilling, "consume", [&](const eng::NativeCall& c) {
    // The grant is marked in the stored data before the store forgets the product.
    EXPECT_EQ(Iap()->ledger().records().back().state, PurchaseState::Granted);
    EXPECT_EQ(eng::PlayerPrefs::pendingCount(), 0);
    owned.erase(std::get<std::string>(c.args.at(0)));
    return eng::JavaValue{};
  });
  // Taken before both offers, so that the store queries of the two can be counted together.
  const size_t asked = fake->CallsTo(kBilling, "isPurchased").size();
  EXPECT_EQ(Iap()->OfferAtStartup({"diamond_1", "diamond_3"}, grant), 1);
  // The same offer again in the same run finds nothing to grant and, by the count below, asks the
  // store nothing more.
  EXPECT_EQ(Iap()->OfferAtStartup({"diamond_1", "diamond_3"}, grant), 0);
  EXPECT_EQ(granted, std::vector<std::string>{"diamond_3"});
  EXPECT_EQ(CallsOf(kBilling).back(), "consume(\"diamond_3\")");
  EXPECT_EQ(fake->CallsTo(kBilling, "isPurchased").size() - asked, 3u) << "each product once, and the grant";

  Restart();
  // The record was stored as consumed and the store no longer owns diamond_3, so another start has
  // nothing to offer.
  EXPECT_EQ(Iap()->OfferAtStartup({"diamond_1", "diamond_3"}, grant), 0);
  EXPECT_EQ(States(), std::vector<PurchaseState>{PurchaseState::Consumed});
}

TEST_F(PurchasingTest, StartUpSettlesOwnedProductsWithoutGrantingTwice) {
  // diamond_1: granted before a crash, never consumed; diamond_2: owned with no record.
  Outcome out;
  Buy("diamond_1", out);
  Sell("diamond_1");
  Step();
  int seq = Iap()->GetPaidUngranted().at(0).sequence;
  // Marks the record without consuming the product, which is the state after a crash between the
  // two steps.
  EXPECT_TRUE(Iap()->MarkGranted(seq));
  Restart();
  // From here the store owns whatever it is asked about, which makes diamond_2 an owned product
  // without a record.
  fake->SetResult(kBilling, "isPurchased", true);
  std::vector<std::string> granted;
  int n = Iap()->OfferAtStartup({"diamond_1", "diamond_2"}, [&](const PurchaseRecord& r) {
    granted.push_back(r.productId);
    return true;
  });
  // Only diamond_2 is granted. diamond_1 already carries the granted mark, so its product is just
  // consumed.
  EXPECT_EQ(n, 1);
  EXPECT_EQ(granted, std::vector<std::string>{"diamond_2"});
  EXPECT_EQ(fake->CallsTo(kBilling, "consume").size(), 2u);
  // diamond_2 had no record before and now has one, so its grant is kept in the ledger like any
  // other.
  EXPECT_EQ(States(), (std::vector<PurchaseState>{PurchaseState::Consumed, PurchaseState::Consumed}));
}

TEST_F(PurchasingTest, AGrantThatFailsLeavesTheRecordPaidAndTheProductUnconsumed) {
  Outcome out;
  Buy("diamond_1", out);
  Sell("diamond_1");
  Step();
  // A callback that returns false means the goods were not given: the record is not marked and the
  // product is not consumed.
  EXPECT_EQ(Iap()->GrantPaid([](const PurchaseRecord&) { return false; }), 0);
  EXPECT_TRUE(fake->CallsTo(kBilling, "consume").empty());
  EXPECT_EQ(Iap()->GetPaidUngranted().size(), 1u);
  // The same record can be tried again, and this time it is granted and closed.
  EXPECT_EQ(Iap()->GrantPaid([](const PurchaseRecord&) { return true; }), 1);
  EXPECT_TRUE(Iap()->GetPaidUngranted().empty());
}

TEST_F(PurchasingTest, AFailingJavaCallNeverLooksLikeASuccess) {
  // The constructor is left working, so the billing object exists and each failure comes from the
  // method itself.
  for (const char* m : {"purchase", "isPurchased", "consume", "create"})
    fake->SetAnswer(kBilling, m, [](const eng::NativeCall&) -> eng::JavaValue { throw eng::JavaException("boom"); });
  Iap()->Create();
  Outcome out;
  Buy("diamond_1", out);
  // A failed question counts as not owned; anything else could lead to a grant without a sale.
  EXPECT_FALSE(Iap()->IsPurchased("diamond_1"));
  Iap()->Consume("diamond_1");
  EXPECT_TRUE(out.errors.empty()) << "never inside the call";
  Step();
  EXPECT_EQ(out.successes, 0);
  // A failed purchase call ends in kNoAnswer and a failed record, so the caller is not left
  // waiting and the next purchase is not blocked.
  EXPECT_EQ(out.errors, std::vector<int>{IPurchasingClient::kNoAnswer});
  EXPECT_EQ(States(), std::vector<PurchaseState>{PurchaseState::Failed});
  // One error each for create, purchase, isPurchased and consume.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 4);
}

TEST_F(PurchasingTest, NoBillingObjectMeansEveryPurchaseFails) {
  // Has to be in place before Buy, because the activity is fetched when the billing object is made
  // and not asked for again later.
  fake->SetAnswer(kPlayer, "currentActivity",
                  [](const eng::NativeCall&) -> eng::JavaValue { throw eng::JavaException("no player class"); });
  Outcome out;
  Buy("diamond_1", out);
  Step();
  EXPECT_EQ(out.errors, std::vector<int>{IPurchasingClient::kNoAnswer});
  // Without a billing object there is nothing to call, and the caller still gets its error.
  EXPECT_TRUE(fake->CallsTo(kBilling, "purchase").empty());
}

TEST_F(PurchasingTest, ReportsAfterTheComponentIsGoneAreDropped) {
  Outcome out;
  Buy("diamond_1", out);
  // Kept here because Iap() after the destroy would make a new component with a listener of its
  // own.
  auto listener = Listener();
  // This report is already waiting for the next frame when the component is destroyed; the one
  // further down arrives after it. Neither may run the callback.
  Report(listener, "onProductPurchasedCallback");
  eng::DestroyImmediate(&Iap()->gameObject());
  Step();
  Report(listener, "onProductPurchasedCallback");
  Step();
  EXPECT_EQ(out.successes, 0);
}

TEST_F(PurchasingTest, TheDesktopClientNeverSellsWithoutAStore) {
  // Replaces the Java client with the desktop one, so the fake's store no longer has a say in the
  // outcome.
  Iap()->SetClient(std::make_shared<PurchasingWinClient>());
  Outcome out;
  Buy("diamond_1", out);
  EXPECT_FALSE(Iap()->IsPurchased("diamond_1"));
  Step();
  EXPECT_EQ(out.successes, 0);
  // The caller gets an error at the next frame instead of a silent wait.
  EXPECT_EQ(out.errors, std::vector<int>{IPurchasingClient::kNoAnswer});
}

TEST_F(PurchasingTest, TheIosClientMapsEachReportCodeToItsSlot) {
  auto ios = std::make_shared<PurchasingIosClient>();
  Iap()->SetClient(ios);
  std::vector<std::string> seen;
  // These two slots belong to the client itself, while success and failure go to the callbacks
  // given to Purchase.
  ios->onPurchasing = [&] { seen.push_back("purchasing"); };
  ios->onProductNotExistsCallback = [&] { seen.push_back("not exists"); };
  Outcome out;
  Buy("diamond_1", out);
  // The length passed along leaves out the closing zero: the array has 8 bytes, so 7 is sent.
  const char receipt[] = "receipt";
  // The callback is static and takes no client, so the client has to be set before it is called.
  // Six codes go in before the frame is stepped, and four effects are expected: two slots, one
  // success and one failure.
  for (int code : {107, 104, 105, 100, 110, 106})
    PurchasingIosClient::PurchasingCallback(receipt, code, static_cast<int>(sizeof receipt - 1));
  // As with the Java listener, nothing runs inside the report itself.
  EXPECT_TRUE(seen.empty());
  Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"purchasing", "not exists"}));
  EXPECT_EQ(out.successes, 1);
  EXPECT_EQ(out.errors, std::vector<int>{Purchasing::ErrorCode::CODE_PURCHASEFAILURE});
  // The success report alone does not make this client claim ownership.
  EXPECT_FALSE(ios->IsPurchased("diamond_1"));
}

}  // namespace
