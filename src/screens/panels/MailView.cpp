/*
 * Runs the mailbox and its two modes, Receive and Delete. m_ViewState decides the label and action
 * of the shared button and how rows are painted, so OnDeleteClick passes a switch on to the label,
 * the adapter and the list. While the mailbox is shown, a mail change event refreshes the rows and
 * the empty mark.
 */
#include "screens/panels/MailView.h"

#include "data/player/MailData.h"
#include "data/system/MailSystem.h"
#include "engine/ui/Button.h"
#include "framework/event/EventManager.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(MailView);
ENG_REGISTER_VIEW_BINDINGS(MailView, "Prefab/View/MailView", MailView::kBindings);

namespace {
constexpr const char* kMailInfoChange = "MailInfoChange";
}

void MailView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  m_ListView.Init(BindNode("Content/ScrollView"));
  m_ListAdapter.SetMailState(m_ViewState);
  m_ListView.SetListAdapter(&m_ListAdapter);
  m_ListAdapter.SetData(&MailData::instance()->GetMails());
  if (eng::RectTransform* empty = BindNode("Content/Empty"))
    m_Empty = eng::Handle<eng::GameObject>(&empty->gameObject());
  Bind<eng::Button>("Content/BtnDelete")->onClick.AddListener(ENG_METHOD(this, OnDeleteClick));
  Bind<eng::Button>("Content/BtnReceive")->onClick.AddListener(ENG_METHOD(this, OnDeleteOrReceiveClick));
  m_TextBtn = Bind<eng::Text>("Content/BtnReceive/TextName");
}

void MailView::OnShow() {
  Framework::UITween::ScaleIn(this);
  // The adapter keeps only a pointer, so it is set again before the repaint that reads it.
  m_ListAdapter.SetData(&MailData::instance()->GetMails());
  // Back to the top: the list may have changed a lot since the mailbox was last open.
  m_ListView.Repaint();
  RefreshList();
  UpdateBtnText();
  // Paired with the UnRegister in OnHide, so a hidden mailbox does not react to mail changes.
  Framework::EventManager::instance()->Register(kMailInfoChange, ENG_METHOD(this, OnMailInfoChange));
}

void MailView::OnHide() {
  Framework::EventManager::instance()->UnRegister(kMailInfoChange, ENG_METHOD(this, OnMailInfoChange));
}

void MailView::RefreshList() {
  // Refresh rather than Repaint, which would send the list back to the top each time a mail
  // changes.
  m_ListView.Refresh();
  if (m_Empty) m_Empty->SetActive(MailData::instance()->GetMails().empty());
}

bool MailView::emptyShown() const { return m_Empty && m_Empty->activeSelf(); }

void MailView::UpdateBtnText() {
  // The strings are keys for the localised label, so editing one changes which translation is
  // looked up.
  m_TextBtn->SetText(Framework::I18n::GetValue(m_ViewState == Enum::MailViewState::Delete ? "一键删除" : "一键领取"));
}

void MailView::OnDeleteClick() {
  if (m_ViewState == Enum::MailViewState::Delete) {
    m_ViewState = Enum::MailViewState::Receive;
    // Leaving Delete mode drops the selection, so old marks do not carry over to the next time it
    // is entered.
    MailSystem::instance()->UnSelectMails();
  } else {
    m_ViewState = Enum::MailViewState::Delete;
  }
  UpdateBtnText();
  m_ListAdapter.SetMailState(m_ViewState);
  m_ListView.Refresh();
}

void MailView::OnDeleteOrReceiveClick() {
  // Receiving returns without a refresh of its own; the rows follow when a mail change event
  // arrives. Deleting refreshes at once, which also updates the empty mark.
  if (m_ViewState == Enum::MailViewState::Receive) {
    MailSystem::instance()->ReceiveAll();
    return;
  }
  MailSystem::instance()->DeleteAll();
  RefreshList();
}

void MailView::OnMailInfoChange(Framework::BundlePtr) { RefreshList(); }

}  // namespace Game
