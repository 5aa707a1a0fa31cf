#pragma once
// The mailbox: the mails in arrival order and the count of unread ones. Reading and adding
// stay in memory; Save writes both. The unread count drives the Mail red dot.
#include <vector>

#include "data/player/MailInfo.h"
#include "framework/core/Singleton.h"

namespace Game {

class MailData : public Framework::Singleton<MailData> {
 public:
  static constexpr const char* KEY_MAIL = "KEY_MAIL";
  static constexpr const char* KEY_MAIL_UNREAD_COUNT = "KEY_MAIL_UNREAD_COUNT";
  // Set once the welcome mail has been delivered.
  static constexpr const char* KEY_MAIL_BUILT_IN_SENT = "KEY_MAIL_BUILT_IN_SENT";
  // The welcome mail every mailbox starts with.
  static constexpr int kBuiltInMailId = 1;

  // Loads the mailbox; the welcome mail is added (and stored) once per player: when no mail
  // has its id and it was never delivered.
  MailData();

  void Save() const;
  // An unread mail becomes read and the unread count drops (the red dot goes off at 0).
  void readMail(MailInfo& mail);
  // A mail not yet taken is read, then marked taken.
  void receiveMail(MailInfo& mail);
  void addMail(MailInfo mail);
  bool hasUnReadMail() const { return _unReadCount > 0; }
  int unReadCount() const { return _unReadCount; }
  std::vector<MailInfo>& GetMails() { return _mails; }

  // Registers hasUnReadMail as the Mail red dot's check; the hall's load step calls it after
  // every red-dot load, which drops the checks of the previous one.
  static void RegisterRedDot();

 private:
  std::vector<MailInfo> _mails;
  int _unReadCount = 0;
};

}  // namespace Game
