/*
 * Exercises the mail list in its Receive and Delete modes together with the detail view that opens
 * from it. Each test fills the shared MailData first, then shows the list and taps cells, so a tap
 * travels from the cell to the mail's state or isCheck flag and back to the screen on a later
 * Step. Mails are found by id, since cells are bound to data by the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/MailData.h"
#include "data/system/MailSystem.h"
#include "screens/panels/MailDetailView.h"
#include "screens/panels/MailView.h"
#include "screens/support/FeatureScreensTest.h"

using namespace Game;
using Enum::MailState;

namespace {

class MailViewTest : public screentest::FeatureScreensTest {
 protected:
  // MailData is a singleton that outlives a test, so it is emptied here and each test sees only
  // the mails it adds.
  void SetUp() override {
    FeatureScreensTest::SetUp();
    MailData::instance()->GetMails().clear();
  }
  static MailInfo Mail(int id, MailState state, bool rewards) {
    MailInfo m;
    m.id = id;
    m.title = "mail " + std::to_string(id);
    m.state = state;
    if (rewards) m.rewards.push_back(RewardInfo{Enum::RewardType::Res, 100000, Enum::GoodsType::Normal, 5});
    return m;
  }
  // Mails must be in MailData before this call for the first paint to include them. The detail
  // view is loaded too, because a tap outside Delete mode opens it.
  MailView* Show() {
    Load<MailDetailView>("MailDetailView");
    auto* view = Load<MailView>("MailView");
    ui->Show("MailView");
    Step(2);
    return view;
  }
  // Returns null when no active cell shows the id. data() is tested before it is read, so a cell
  // without a mail is passed over.
  static MailListItem* Cell(MailView* view, int id) {
    for (auto& cell : view->list().items())
      if (cell->sceneObject()->activeSelf() && cell->data() && cell->data()->id == id) return cell.get();
    return nullptr;
  }
};

// In Delete mode a mail can be chosen exactly when deleting would remove it.
TEST_F(MailViewTest, DeleteModeOffersExactlyTheMailsDeletingRemoves) {
  struct Case {
    MailState state;
    bool rewards;
    bool selectable;
  };
  // A mail can go once nothing in it is left to collect: state Receive, or Read without rewards.
  // An unread mail stays even when it carries none. Ids are the index plus one, so 3, 5 and 6 are
  // selectable and 1, 2 and 4 remain at the end.
  const Case cases[] = {
      {MailState::NotRead, false, false}, {MailState::NotRead, true, false}, {MailState::Read, false, true},
      {MailState::Read, true, false},     {MailState::Receive, false, true}, {MailState::Receive, true, true},
  };
  auto& mails = MailData::instance()->GetMails();
  for (size_t i = 0; i < std::size(cases); ++i)
    mails.push_back(Mail(static_cast<int>(i + 1), cases[i].state, cases[i].rewards));
  MailView* view = Show();
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_FALSE(Cell(view, static_cast<int>(i + 1))->toggleSelect()->gameObject().activeSelf())
        << "no marks in Receive mode";
  view->OnDeleteClick();
  for (size_t i = 0; i < std::size(cases); ++i) {
    MailListItem* cell = Cell(view, static_cast<int>(i + 1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->toggleSelect()->gameObject().activeSelf(), cases[i].selectable) << "mail " << i + 1;
    // Cells that offer no mark are tapped as well, which proves that the tap itself refuses them
    // and not just that the toggle is hidden.
    cell->onBtnClick();
  }
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(mails[i].isCheck, cases[i].selectable) << "mail " << i + 1;
  EXPECT_FALSE(ui->IsViewActive("MailDetailView")) << "taps in Delete mode only select";

  view->OnDeleteOrReceiveClick();
  std::vector<int> left;
  for (const MailInfo& m : mails) left.push_back(m.id);
  EXPECT_EQ(left, (std::vector<int>{1, 2, 4})) << "every selected mail went";
}

TEST_F(MailViewTest, LeavingDeleteModeClearsSelectionsAndAModeOutlivesHiding) {
  // Read and without rewards, so that Delete mode lets it be selected.
  MailData::instance()->GetMails().push_back(Mail(1, MailState::Read, false));
  MailView* view = Show();
  view->OnDeleteClick();
  Cell(view, 1)->onBtnClick();
  ui->Hide("MailView");
  ui->Show("MailView");
  Step();
  EXPECT_EQ(view->viewState(), Enum::MailViewState::Delete);
  EXPECT_TRUE(MailData::instance()->GetMails()[0].isCheck) << "closing keeps the choice";
  // The same button switches back to Receive mode, and that switch drops the marks, whereas hiding
  // the view kept them.
  view->OnDeleteClick();
  EXPECT_FALSE(MailData::instance()->GetMails()[0].isCheck);
}

TEST_F(MailViewTest, EmptyMarkerFollowsDeletesAndArrivals) {
  MailData::instance()->GetMails().push_back(Mail(1, MailState::Receive, true));
  MailView* view = Show();
  EXPECT_FALSE(view->emptyShown());
  view->OnDeleteClick();
  Cell(view, 1)->onBtnClick();
  view->OnDeleteOrReceiveClick();
  EXPECT_TRUE(view->emptyShown()) << "after the last mail was deleted";

  // Adding the mail changes only the data here; the posted MailInfoChange event announces it, and
  // the marker is checked after a Step.
  MailData::instance()->addMail(Mail(2, MailState::NotRead, true));
  Framework::EventManager::instance()->Post("MailInfoChange", std::make_shared<Framework::Bundle>());
  Step();
  EXPECT_FALSE(view->emptyShown()) << "after a mail arrived";
}

TEST_F(MailViewTest, DetailCollectsOnceAndMarksRead) {
  MailData::instance()->GetMails().push_back(Mail(1, MailState::NotRead, true));
  MailView* view = Show();
  Cell(view, 1)->onBtnClick();
  Step();
  auto* detail = ui->GetView<MailDetailView>("MailDetailView");
  ASSERT_TRUE(detail && ui->IsViewActive("MailDetailView"));
  // A reference into the mail container, usable because this test adds and removes nothing after
  // taking it.
  MailInfo& mail = MailData::instance()->GetMails()[0];
  EXPECT_EQ(mail.state, MailState::Read);
  EXPECT_TRUE(detail->btnGet()->gameObject().activeSelf());
  detail->OnGetClick();
  // Opening the mail only made it Read; collecting moves it on to Receive and takes the button
  // away, so the reward cannot be collected twice from here.
  EXPECT_EQ(mail.state, MailState::Receive);
  EXPECT_FALSE(detail->btnGet()->gameObject().activeSelf());
  Step();
  EXPECT_FALSE(Cell(view, 1)->tabStateBox()->isOn()) << "the list repainted on the change";
}

}  // namespace
