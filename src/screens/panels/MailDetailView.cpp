/*
 * Shows one stored mail through a borrowed pointer, which must stay valid while the view uses it.
 * OnShow takes it from the bundle and calls UpdateInfo, which paints the view and marks the mail
 * read. Collecting hands the same mail to MailSystem and paints again, so the button follows the
 * new state.
 */
#include "screens/panels/MailDetailView.h"

#include <any>

#include "data/player/MailData.h"
#include "data/system/MailSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(MailDetailView);
ENG_REGISTER_VIEW_BINDINGS(MailDetailView, "Prefab/View/MailDetailView", MailDetailView::kBindings);

void MailDetailView::OnInit() {
  Bind<eng::Button>("ContentBg/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  m_BtnGet = Bind<eng::Button>("Content/BtnGet");
  m_BtnGet->onClick.AddListener(ENG_METHOD(this, OnGetClick));
  m_TextContent = Bind<eng::Text>("Content/TextContent");
  m_TextName = Bind<eng::Text>("Content/TextTitle");
  m_List.Init(BindNode("Content/RewardList"));
  m_List.SetListAdapter(&m_ListAdapter);
}

void MailDetailView::OnShow() {
  Framework::UITween::ScaleIn(this);
  // The pointer form of any_cast gives null instead of throwing when the type differs. The match
  // is exact: a const MailInfo* in the bundle would count as no mail.
  MailInfo* const* mail = bundle ? std::any_cast<MailInfo*>(&bundle->objectValue) : nullptr;
  m_MailInfo = mail ? *mail : nullptr;
  if (!m_MailInfo) {
    eng::Log::Warning("MailDetailView shown without a mail");
    Hide();
    return;
  }
  UpdateInfo();
}

void MailDetailView::UpdateInfo() {
  if (!m_MailInfo) return;
  m_TextContent->SetText(m_MailInfo->des);
  m_TextName->SetText(m_MailInfo->title);
  m_ListAdapter.SetData(&m_MailInfo->rewards);
  m_List.Repaint();
  // Offered only while there are rewards and the mail is not yet in the Receive state.
  m_BtnGet->gameObject().SetActive(!m_MailInfo->rewards.empty() && m_MailInfo->state != Enum::MailState::Receive);
  MailData::instance()->readMail(*m_MailInfo);
}

void MailDetailView::OnGetClick() {
  if (!m_MailInfo) return;
  MailSystem::instance()->ReceiveMail(*m_MailInfo);
  UpdateInfo();
}

}  // namespace Game
