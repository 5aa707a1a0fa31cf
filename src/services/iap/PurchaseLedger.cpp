/*
 * Moves purchase records through their states and writes the list out after each change. The
 * mutators copy records(), edit the copy and pass it to Commit, which trims old finished records,
 * replaces the stored list and saves. SetState changes a record only if it is still in the
 * expected state, so a purchase goes from Pending to Paid to Granted to Consumed without skipping
 * a step, and a repeated report changes nothing.
 */
#include "services/iap/PurchaseLedger.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

namespace Game {

namespace {
bool IsFinished(PurchaseState s) {
  return s == PurchaseState::Failed || s == PurchaseState::Abandoned || s == PurchaseState::Consumed;
}
}  // namespace

PurchaseLedger::PurchaseLedger() = default;

// The counter is checked against the kept records, so a stale counter cannot hand out a number
// already in use: with counter 4 and a record numbered 7, next starts at 5 and ends at 8.
int PurchaseLedger::NextSequence() {
  int next = m_sequence.value() + 1;
  for (auto& r : records()) next = std::max(next, r.sequence + 1);
  m_sequence = next;
  return next;
}

void PurchaseLedger::Commit(std::vector<PurchaseRecord> list) {
  // Oldest finished records go first; open ones are never dropped.
  size_t finished = std::count_if(list.begin(), list.end(), [](auto& r) { return IsFinished(r.state); });
  // New records are appended, so walking from the front meets the oldest first. With 52 finished
  // records the first two of them are erased. erase returns the following element, so only the
  // other branch advances.
  for (auto it = list.begin(); finished > kFinishedKept && it != list.end();) {
    if (IsFinished(it->state)) {
      it = list.erase(it);
      --finished;
    } else {
      ++it;
    }
  }
  m_records = std::move(list);
  eng::PlayerPrefs::Save();
}

int PurchaseLedger::BeginPurchase(const std::string& productId) {
  auto list = records();
  // Leaves the new record as the only Pending one, which lets MarkPendingPaid and
  // MarkPendingFailed stop at the first they find.
  for (auto& r : list)
    if (r.state == PurchaseState::Pending) r.state = PurchaseState::Abandoned;
  int seq = NextSequence();
  list.push_back({productId, seq, PurchaseState::Pending, 0});
  Commit(std::move(list));
  return seq;
}

bool PurchaseLedger::SetState(int sequence, PurchaseState from, PurchaseState to, int errorCode) {
  auto list = records();
  for (auto& r : list) {
    if (r.sequence != sequence || r.state != from) continue;
    r.state = to;
    if (to == PurchaseState::Failed) r.errorCode = errorCode;
    // The list is moved from here, so r must not be used afterwards.
    Commit(std::move(list));
    return true;
  }
  return false;
}

int PurchaseLedger::MarkPendingPaid() {
  for (auto& r : records())
    if (r.state == PurchaseState::Pending) {
      // Copied because SetState replaces the list that r refers to.
      int seq = r.sequence;
      return SetState(seq, PurchaseState::Pending, PurchaseState::Paid) ? seq : -1;
    }
  return -1;
}

int PurchaseLedger::MarkPendingFailed(int errorCode) {
  for (auto& r : records())
    if (r.state == PurchaseState::Pending) {
      int seq = r.sequence;
      return SetState(seq, PurchaseState::Pending, PurchaseState::Failed, errorCode) ? seq : -1;
    }
  return -1;
}

bool PurchaseLedger::MarkPaid(int sequence) { return SetState(sequence, PurchaseState::Pending, PurchaseState::Paid); }

bool PurchaseLedger::MarkFailed(int sequence, int errorCode) {
  return SetState(sequence, PurchaseState::Pending, PurchaseState::Failed, errorCode);
}

int PurchaseLedger::AddPaid(const std::string& productId) {
  auto list = records();
  int seq = NextSequence();
  list.push_back({productId, seq, PurchaseState::Paid, 0});
  Commit(std::move(list));
  return seq;
}

bool PurchaseLedger::MarkGranted(int sequence) {
  return SetState(sequence, PurchaseState::Paid, PurchaseState::Granted);
}

bool PurchaseLedger::MarkConsumed(int sequence) {
  return SetState(sequence, PurchaseState::Granted, PurchaseState::Consumed);
}

std::vector<PurchaseRecord> PurchaseLedger::PaidUngranted() const {
  std::vector<PurchaseRecord> out;
  for (auto& r : records())
    if (r.state == PurchaseState::Paid) out.push_back(r);
  return out;
}

// The pointer leads into the stored list and is good only until the next Commit.
const PurchaseRecord* PurchaseLedger::Find(int sequence) const {
  for (auto& r : records())
    if (r.sequence == sequence) return &r;
  return nullptr;
}

const PurchaseRecord* PurchaseLedger::FindLatest(const std::string& productId, PurchaseState state) const {
  const PurchaseRecord* found = nullptr;
  // Runs to the end on purpose: the last match is the newest.
  for (auto& r : records())
    if (r.productId == productId && r.state == state) found = &r;
  return found;
}

}  // namespace Game
