/*
 * Follows mails from arrival through reading and taking to deletion, including what survives a
 * restart. Taking a mail marks it, pays its reward lines into balances or the bag and opens a
 * reward popup; in a take-all, closing that popup starts a wait of 0.5 s before the next mail. The
 * tests play the player by calling the popup's callback and stepping frames. The unread count and
 * the red dot are checked along the way, as they have to follow every change of state.
 */
#include <gtest/gtest.h>

#include <any>

#include "data/support/FeatureTest.h"
#include "data/system/MailSystem.h"
#include "data/system/RedDotSystem.h"

namespace {

using datatest::FeatureTest;
using Game::MailData;
using Game::MailInfo;
using Game::MailSystem;
using Game::RewardInfo;
using State = Game::Enum::MailState;

constexpr int kCoin = 100000;
constexpr int kDiamond = 100002;
constexpr int kPiece = 300101;  // pieces of a pet go to the bag

RewardInfo Res(int id, int count) {
  RewardInfo r;
  r.type = Game::Enum::RewardType::Res;
  r.id = id;
  r.count = count;
  return r;
}
// The type decides where a line is paid: this one goes to the bag that Bag() reads, a Res line to
// the balances that Have() reads.
RewardInfo Goods(int id, int count) {
  RewardInfo r = Res(id, count);
  r.type = Game::Enum::RewardType::Goods;
  return r;
}
MailInfo Mail(int id, State state, std::vector<RewardInfo> rewards = {}, bool check = false) {
  MailInfo m;
  m.id = id;
  m.title = "t" + std::to_string(id);
  m.state = state;
  m.rewards = std::move(rewards);
  m.isCheck = check;
  return m;
}

class MailSystemTest : public FeatureTest {
 protected:
  // This is the live list. Assigning to it swaps the mails in memory but neither stores them nor
  // recounts the unread ones, so a test that restarts straight afterwards has to call Save()
  // first.
  std::vector<MailInfo>& Mails() { return MailData::instance()->GetMails(); }
  int Have(int id) { return Game::UserData::instance()->GetRes(id); }
  int Bag(int id) {
    // Goods the player has never had give a null entry, which reads as a count of 0.
    const auto* g = Game::GoodsData::instance()->getGoods(id);
    return g ? g->count : 0;
  }
  std::vector<State> States() {
    std::vector<State> out;
    for (const auto& m : Mails()) out.push_back(m.state);
    return out;
  }
  // The player closes the reward popup shown last; the next mail follows 0.5 s later.
  void ClosePopup() {
    ASSERT_FALSE(shown.empty());
    auto bundle = shown.back().bundle;
    if (bundle->callback) bundle->callback();
    // 31 frames take the clock past the 0.5 s wait; the take-all test shows that 20 frames are
    // still short of it.
    Step(31);
  }
  bool Dot() { return Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Mail); }
};

TEST_F(MailSystemTest, WelcomeMailArrivesOnceAndIsCountedUnread) {
  ASSERT_EQ(Mails().size(), 1u);
  EXPECT_EQ(Mails()[0].id, MailData::kBuiltInMailId);
  EXPECT_EQ(Mails()[0].state, State::NotRead);
  ASSERT_EQ(Mails()[0].rewards.size(), 1u);
  EXPECT_EQ(Mails()[0].rewards[0].id, kCoin);
  EXPECT_EQ(Mails()[0].rewards[0].count, 100);
  EXPECT_TRUE(MailData::instance()->hasUnReadMail());
  // Two rounds, because the second also shows that reading the stored list back does not add a
  // mail for the next start.
  for (int run = 0; run < 2; ++run) {
    Restart();
    EXPECT_EQ(Mails().size(), 1u) << "never a second welcome mail";
    EXPECT_EQ(MailData::instance()->unReadCount(), 1);
  }
  int coins = Have(kCoin);
  MailSystem::instance()->ReceiveMail(Mails()[0]);
  Restart();
  EXPECT_EQ(Mails().size(), 1u);
  EXPECT_EQ(Mails()[0].state, State::Receive) << "a taken welcome mail is not given again";
  EXPECT_EQ(Have(kCoin), coins + 100);
}

TEST_F(MailSystemTest, TakeAllPaysEveryMailOnceInTurnAndSurvivesARestart) {
  int coins = Have(kCoin);
  int diamonds = Have(kDiamond);
  // Mail 10 is already taken and holds 1000 coins, so paying it again would show clearly in the
  // balance. Mail 13 has a goods line of count 0 in front of a valid one, to show that a bad line
  // does not stop the rest.
  Mails() = {Mail(10, State::Receive, {Res(kCoin, 1000)}), Mail(11, State::NotRead, {Res(kCoin, 50), Goods(kPiece, 2)}),
             Mail(12, State::Read, {Res(kDiamond, 7)}), Mail(13, State::NotRead, {Goods(kPiece, 0), Res(kDiamond, 3)}),
             Mail(14, State::Read)};
  MailInfo withoutList = Mail(15, State::NotRead);
  Mails().push_back(withoutList);
  MailData* data = MailData::instance();
  data->Save();
  Restart();
  // The old pointer died with the singletons in Restart(), so it is fetched again before use.
  data = MailData::instance();
  int unread = data->unReadCount();

  MailSystem::instance()->ReceiveAll();
  EXPECT_EQ(States()[1], State::Receive);
  EXPECT_EQ(States()[2], State::Read) << "the next mail waits for the popup";
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].name, "RewardView");
  // The popup gets the reward lines as a vector inside an any. The cast has to name exactly that
  // type, or it throws.
  EXPECT_EQ(std::any_cast<std::vector<RewardInfo>>(shown[0].bundle->objectValue).size(), 2u);
  EXPECT_EQ(Have(kCoin), coins + 50);
  EXPECT_EQ(Bag(kPiece), 2);
  EXPECT_EQ(data->unReadCount(), unread - 1) << "an unread mail is read on the way";

  // Called directly instead of through ClosePopup(), which would step past the wait and hide that
  // nothing happens before it ends.
  shown.back().bundle->callback();
  Step(20);
  EXPECT_EQ(States()[2], State::Read) << "not before 0.5 s";
  Step(12);
  EXPECT_EQ(States()[2], State::Receive);
  // Each close brings the next of mails 13, 14 and 15. Mails with nothing to pay get a popup as
  // well, which makes five for mails 11 to 15.
  for (int i = 0; i < 3; ++i) ClosePopup();
  EXPECT_EQ(States(), (std::vector<State>{State::Receive, State::Receive, State::Receive, State::Receive,
                                          State::Receive, State::Receive}));
  ClosePopup();
  EXPECT_EQ(shown.size(), 5u) << "the row ends at the end of the list";
  EXPECT_EQ(Have(kCoin), coins + 50);
  EXPECT_EQ(Have(kDiamond), diamonds + 10);
  EXPECT_EQ(Bag(kPiece), 2) << "a goods line of 0 is skipped, the rest paid";
  EXPECT_TRUE(log.Contains("count 0 skipped"));
  Step();
  // The event carries the position in the list, not the mail id: mails 11 to 15 sit at 1 to 5, and
  // the skipped mail 10 at 0 sends nothing.
  EXPECT_EQ(mailChanges, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(events.lines, (std::vector<std::string>{"res 100000", "diamond", "diamond"}))
      << "one change per paid line, no toast";

  Restart();
  // The log belongs to the fixture and lives through a restart, so old lines are cleared before
  // the toasts are checked.
  events.lines.clear();
  EXPECT_EQ(Mails().size(), 6u);
  for (const auto& m : Mails()) EXPECT_EQ(m.state, State::Receive);
  EXPECT_EQ(Have(kCoin), coins + 50);
  EXPECT_EQ(Have(kDiamond), diamonds + 10);
  EXPECT_EQ(Bag(kPiece), 2);
  MailSystem::instance()->ReceiveAll();
  MailSystem::instance()->ReceiveMail(Mails()[2]);
  Step();
  EXPECT_EQ(events.lines, (std::vector<std::string>{"toast T:无可领取邮件", "toast T:已领取"}));
  EXPECT_EQ(Have(kDiamond), diamonds + 10);
}

TEST_F(MailSystemTest, TakeAllStopsAtAMailAlreadyTaken) {
  Mails() = {Mail(1, State::NotRead, {Res(kCoin, 5)}), Mail(2, State::Receive, {Res(kCoin, 5)}),
             Mail(3, State::NotRead, {Res(kCoin, 5)})};
  MailSystem::instance()->ReceiveAll();
  ClosePopup();
  // No new popup has come up, so this calls the first popup's callback a second time. Even that
  // must not carry the row past mail 2 to mail 3.
  ClosePopup();
  EXPECT_EQ(States(), (std::vector<State>{State::Receive, State::Receive, State::NotRead}));
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MailSystemTest, ReadingAndTakingKeepTheUnreadCountAndTheRedDotTrue) {
  Game::RedDotSystem::instance()->OnLoad();
  MailData::RegisterRedDot();
  MailData* data = MailData::instance();
  data->addMail(Mail(2, State::NotRead, {Res(kCoin, 1)}));
  // The welcome mail is unread as well, so one added mail makes two.
  EXPECT_EQ(data->unReadCount(), 2);
  EXPECT_TRUE(Dot());

  data->readMail(Mails()[0]);
  data->readMail(Mails()[0]);
  EXPECT_EQ(data->unReadCount(), 1) << "reading twice counts once";
  EXPECT_TRUE(Dot());
  MailSystem::instance()->ReceiveMail(Mails()[1]);  // taken without opening it first
  EXPECT_EQ(Mails()[1].state, State::Receive);
  EXPECT_EQ(data->unReadCount(), 0);
  EXPECT_FALSE(Dot());

  // A hall reload rebuilds the dots and drops their checks; the hall registers again.
  data->addMail(Mail(3, State::NotRead));
  Game::RedDotSystem::instance()->OnUnload();
  Game::RedDotSystem::instance()->OnLoad();
  EXPECT_FALSE(Dot());
  // Registering also runs the check at once: the dot comes on without a further change to the
  // mails, and the Hall dot lights up with it.
  MailData::RegisterRedDot();
  EXPECT_TRUE(Dot());
  EXPECT_TRUE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Hall));
}

TEST_F(MailSystemTest, DeleteRemovesOnlySelectedMailsWithNothingLeftToTake) {
  // Each mail tests one condition. Mails 1 and 2 are selected and have nothing left to take, so
  // they go; 3 still holds a reward, 4 is unread although empty, and 5 is not selected.
  Mails() = {Mail(1, State::Receive, {Res(kCoin, 1)}, true), Mail(2, State::Read, {}, true),
             Mail(3, State::Read, {Res(kCoin, 1)}, true), Mail(4, State::NotRead, {}, true),
             Mail(5, State::Receive, {}, false)};
  MailSystem::instance()->DeleteAll();
  std::vector<int> left;
  for (const auto& m : Mails()) left.push_back(m.id);
  EXPECT_EQ(left, (std::vector<int>{3, 4, 5}));
  MailSystem::instance()->UnSelectMails();
  for (const auto& m : Mails()) EXPECT_FALSE(m.isCheck);
  // There is no Save() before this, so the three mails can only come back if DeleteAll() stored
  // the shorter list itself.
  Restart();
  EXPECT_EQ(Mails().size(), 3u) << "deleting stores the list";
}

TEST_F(MailSystemTest, StoredMailsReadBackAndBrokenTextIsKept) {
  // The text is stored before the first Mails() call of this test, which is what loads it. Mail 1
  // has a null reward list and mail 7 lacks most fields, and both have to load with defaults.
  eng::PlayerPrefs::SetString(
      MailData::KEY_MAIL,
      R"([{"id":1,"title":"a","des":"b","state":1,"rewards":null,"isCheck":true},{"id":7,"state":0}])");
  eng::PlayerPrefs::SetInt(MailData::KEY_MAIL_UNREAD_COUNT, 1);
  ASSERT_EQ(Mails().size(), 2u);
  EXPECT_TRUE(Mails()[0].rewards.empty()) << "no list is an empty list";
  EXPECT_EQ(Mails()[1].title, "");
  MailSystem::instance()->DeleteAll();
  ASSERT_EQ(Mails().size(), 1u);
  EXPECT_EQ(Mails()[0].id, 7);
  MailSystem::instance()->ReceiveMail(Mails()[0]);
  EXPECT_EQ(Mails()[0].state, State::Receive) << "a mail with nothing to pay can still be taken";

  MailData::ResetInstance();
  eng::PlayerPrefs::SetString(MailData::KEY_MAIL, "[{\"id\":");
  EXPECT_TRUE(Mails().empty()) << "defaults, without a second welcome mail";
  // The raw text is kept under the backup key, so a later save of the now empty list does not
  // destroy what was there.
  EXPECT_EQ(eng::PlayerPrefs::GetString(Game::StoredList::BackupKey(MailData::KEY_MAIL)), "[{\"id\":");
  EXPECT_TRUE(log.Contains("KEY_MAIL is unreadable"));
}

}  // namespace
