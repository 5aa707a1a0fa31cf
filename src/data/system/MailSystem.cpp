/*
 * Takes mail rewards singly or as a row, and deletes selected mails. Both ways of taking use the
 * same order: mark the mail taken, save, pay, show the popup, then post the change. In a row the
 * popup's close callback drives the next step, so only an index is carried from mail to mail and
 * the mailbox is read afresh each time.
 */
#include "data/system/MailSystem.h"

#include <algorithm>
#include <memory>

#include "data/player/GoodsData.h"
#include "data/player/MailData.h"
#include "data/player/UserData.h"
#include "data/system/ScreenBridge.h"
#include "data/system/ToastSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/event/EventManager.h"

namespace Game {

namespace {
// A key without a localised value is shown as it is.
void Toast(const std::string& key) { ToastSystem::instance()->Show(ScreenBridge::GetValue(key).value_or(key)); }

// A null bundle is replaced by an empty one, so listeners are not handed null.
void PostChange(Framework::BundlePtr bundle) {
  Framework::EventManager::instance()->Post("MailInfoChange",
                                            bundle ? std::move(bundle) : std::make_shared<Framework::Bundle>());
}

Framework::BundlePtr RewardBundle(const MailInfo& mail) {
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->objectValue = mail.rewards;
  return bundle;
}
}  // namespace

void MailSystem::UnSelectMails() {
  for (MailInfo& mail : MailData::instance()->GetMails()) mail.isCheck = false;
}

// Goods lines only set a flag, so the bag is saved once after the loop however many lines it
// received.
void MailSystem::GrantRewards(const MailInfo& mail) {
  bool goods = false;
  for (const RewardInfo& reward : mail.rewards) {
    if (reward.count <= 0) {
      eng::Log::Warning(
          eng::Format("mail {0}: reward line of item {1} with count {2} skipped", mail.id, reward.id, reward.count));
      continue;
    }
    if (reward.type == Enum::RewardType::Goods) {
      GoodsData::instance()->addGoods(reward.id, reward.count, reward.goodsType);
      goods = true;
    } else {
      UserData::instance()->addRes(reward.id, reward.count, false, eng::Vector3{});
    }
  }
  if (goods) GoodsData::instance()->save();
}

void MailSystem::ReceiveMail(MailInfo& mail) {
  if (mail.state == Enum::MailState::Receive) {
    Toast("已领取");
    return;
  }
  MailData* data = MailData::instance();
  // Taking a mail that was never opened also reads it, so the unread count stays true.
  data->receiveMail(mail);
  // The taken state is saved before anything is paid, so an interruption between the two cannot
  // leave a paid mail that can be taken again.
  data->Save();
  GrantRewards(mail);
  ScreenBridge::ShowView("RewardView", RewardBundle(mail));
  PostChange(nullptr);
}

void MailSystem::ReceiveAll() {
  auto& mails = MailData::instance()->GetMails();
  // Starts the row at the first mail not yet taken; with states taken, taken, read it starts at
  // index 2.
  auto it =
      std::find_if(mails.begin(), mails.end(), [](const MailInfo& m) { return m.state != Enum::MailState::Receive; });
  if (it == mails.end()) {
    Toast("无可领取邮件");
    return;
  }
  OnReceiveAllNext(static_cast<int>(it - mails.begin()));
}

void MailSystem::OnReceiveAllNext(int index) {
  auto& mails = MailData::instance()->GetMails();
  if (index < 0 || index >= static_cast<int>(mails.size())) return;
  MailInfo& mail = mails[static_cast<size_t>(index)];
  // A mail already taken ends the row rather than being stepped over, as does an index past the
  // end.
  if (mail.state == Enum::MailState::Receive) return;
  OnMailReceive(index, mail);
}

void MailSystem::OnMailReceive(int index, MailInfo& mail) {
  MailData* data = MailData::instance();
  data->receiveMail(mail);
  data->Save();
  GrantRewards(mail);
  auto bundle = RewardBundle(mail);
  // The popup may close after the mailbox changed; the step looks the next mail up again.
  bundle->callback = eng::Action<>([index] {
    // The system is checked both here and after the delay, since it may go away during either
    // wait. Closing the popup of index 0 leads to index 1 half a second later.
    if (!MailSystem::HasInstance()) return;
    MailSystem* system = MailSystem::instance();
    system->PostDelay(kNextMailDelay, eng::Action<>([index] {
                        if (MailSystem::HasInstance()) MailSystem::instance()->OnReceiveAllNext(index + 1);
                      }));
  });
  ScreenBridge::ShowView("RewardView", bundle);
  auto change = std::make_shared<Framework::Bundle>();
  change->intValue = index;
  PostChange(change);
}

void MailSystem::DeleteAll() {
  MailData* data = MailData::instance();
  auto& mails = data->GetMails();
  if (mails.empty()) return;
  // A read mail that still carries rewards is kept even when selected. Erasing shifts the later
  // mails, so an index or reference taken earlier may no longer mean the same mail.
  mails.erase(std::remove_if(mails.begin(), mails.end(),
                             [](const MailInfo& m) {
                               return m.isCheck && (m.state == Enum::MailState::Receive ||
                                                    (m.state == Enum::MailState::Read && m.rewards.empty()));
                             }),
              mails.end());
  data->Save();
}

}  // namespace Game
