#pragma once
// Taking the rewards of one mail or of every mail in a row (one reward popup at a time),
// and the mailbox's delete selection. Every taking grants at once, shows the rewards in
// "RewardView" and posts the named event "MailInfoChange" for the mailbox.
#include <vector>

#include "data/player/MailInfo.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class MailSystem : public Framework::MonoSingleton<MailSystem> {
 public:
  // Seconds between the close of one reward popup and the next mail of a take-all row.
  static constexpr float kNextMailDelay = 0.5f;

  void UnSelectMails();
  // From the mail's detail view.
  void ReceiveMail(MailInfo& mail);
  // From the first mail not yet taken on, each next one after the previous popup closes.
  void ReceiveAll();
  // One step of the row: takes the mail at index unless the row ends there.
  void OnReceiveAllNext(int index);
  void OnMailReceive(int index, MailInfo& mail);
  // Deletes the selected mails that are taken, or read and carry nothing.
  void DeleteAll();

 private:
  // Pays each line once; lines with nothing to pay are skipped with a warning.
  static void GrantRewards(const MailInfo& mail);
};

}  // namespace Game
