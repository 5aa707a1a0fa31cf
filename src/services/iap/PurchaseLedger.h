#pragma once
// The stored list of purchases (key "KEY_PURCHASE_RECORD") and the last sequence number
// ("KEY_PURCHASE_SEQUENCE"). Every change is committed to the store at once: a paid
// purchase must survive a crash in the same frame.
#include <string>
#include <vector>

#include "framework/storage/StorageData.h"
#include "services/iap/PurchaseRecord.h"

namespace Game {

class PurchaseLedger {
 public:
  static constexpr const char* KEY_PURCHASE_RECORD = "KEY_PURCHASE_RECORD";
  static constexpr const char* KEY_PURCHASE_SEQUENCE = "KEY_PURCHASE_SEQUENCE";
  // Finished records (failed, abandoned, consumed) kept for the log of what happened.
  static constexpr size_t kFinishedKept = 50;

  PurchaseLedger();

  // Marks any pending record abandoned and adds a pending one; returns its sequence.
  int BeginPurchase(const std::string& productId);
  // The pending record becomes paid (or failed); its sequence, or -1 when none is pending.
  int MarkPendingPaid();
  int MarkPendingFailed(int errorCode);
  // That record, if still pending, becomes paid (or failed).
  bool MarkPaid(int sequence);
  bool MarkFailed(int sequence, int errorCode);
  // A product the store says is owned, of which no record is kept; returns the sequence.
  int AddPaid(const std::string& productId);
  bool MarkGranted(int sequence);
  bool MarkConsumed(int sequence);

  const std::vector<PurchaseRecord>& records() const { return m_records.value(); }
  std::vector<PurchaseRecord> PaidUngranted() const;
  const PurchaseRecord* Find(int sequence) const;
  // The newest record of the product in that state, or null.
  const PurchaseRecord* FindLatest(const std::string& productId, PurchaseState state) const;

 private:
  int NextSequence();
  bool SetState(int sequence, PurchaseState from, PurchaseState to, int errorCode = 0);
  void Commit(std::vector<PurchaseRecord> records);

  Framework::StorageData<std::vector<PurchaseRecord>> m_records{KEY_PURCHASE_RECORD, {}};
  Framework::StorageData<int32_t> m_sequence{KEY_PURCHASE_SEQUENCE, 0};
};

}  // namespace Game
