/*
 * Keeps the mails and an unread counter that is stored on its own, not counted from the list.
 * readMail() and addMail() therefore move the counter themselves, and switch the red dot only when
 * it reaches or leaves 0.
 */
#include "data/player/MailData.h"

#include <algorithm>

#include "data/config/ItemId.h"
#include "data/config/RedDotType.h"
#include "data/system/RedDotSystem.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Game {

namespace {
MailInfo BuiltInMail() {
  MailInfo mail;
  mail.id = MailData::kBuiltInMailId;
  mail.title = "Welcome!";
  mail.des = "Thanks for playing! Here are 100 coins to start your journey.";
  RewardInfo coins;
  coins.id = static_cast<int>(Enum::ItemId::Coin);
  coins.count = 100;
  mail.rewards.push_back(coins);
  return mail;
}

void SetMailDot(bool on) {
  // Without a red-dot system nothing is switched; the check added by RegisterRedDot() can supply
  // the state later.
  if (RedDotSystem::HasInstance()) RedDotSystem::instance()->TriggerChange(cfg::RedDotType::Mail, on);
}
}  // namespace

MailData::MailData() {
  // Read before the welcome mail is added, because addMail() raises it.
  _unReadCount = std::max(0, eng::PlayerPrefs::GetInt(KEY_MAIL_UNREAD_COUNT, 0));
  if (auto stored = StoredList::Read<std::vector<MailInfo>>(KEY_MAIL)) _mails = std::move(*stored);
  // Once per player: a welcome mail deleted after it was taken must not come back (and pay
  // again) at the next start.
  bool hasBuiltIn = std::any_of(_mails.begin(), _mails.end(), [](const MailInfo& m) { return m.id == kBuiltInMailId; });
  if (eng::PlayerPrefs::GetInt(KEY_MAIL_BUILT_IN_SENT, 0) == 0) {
    if (!hasBuiltIn) {
      addMail(BuiltInMail());
      Save();
    }
    // Set after Save(): if the game stops between the two, the next start finds the stored mail by
    // its id and adds no second one.
    eng::PlayerPrefs::SetInt(KEY_MAIL_BUILT_IN_SENT, 1);
  }
}

void MailData::Save() const {
  eng::PlayerPrefs::SetInt(KEY_MAIL_UNREAD_COUNT, _unReadCount);
  StoredList::Write(KEY_MAIL, _mails);
}

void MailData::readMail(MailInfo& mail) {
  if (mail.state != Enum::MailState::NotRead) return;
  mail.state = Enum::MailState::Read;
  if (_unReadCount > 0) {
    --_unReadCount;
    if (_unReadCount == 0) SetMailDot(false);
  }
}

void MailData::receiveMail(MailInfo& mail) {
  if (mail.state == Enum::MailState::Receive) return;
  // Goes through readMail() so that a mail taken unopened also leaves the unread count. The
  // rewards are not paid here.
  readMail(mail);
  mail.state = Enum::MailState::Receive;
}

void MailData::addMail(MailInfo mail) {
  if (_unReadCount == 0) SetMailDot(true);
  ++_unReadCount;
  // May move the list, which invalidates references obtained from GetMails().
  _mails.push_back(std::move(mail));
}

void MailData::RegisterRedDot() {
  RedDotSystem::instance()->AddCheckFunction(cfg::RedDotType::Mail,
                                             [] { return MailData::instance()->hasUnReadMail(); });
}

}  // namespace Game
