/*
 * Paints one mailbox row and handles taps on it. updateData stores a pointer to the mail and the
 * mode, and onBtnClick acts on both: it opens the detail view in Receive mode and otherwise flips
 * the selection. The mark is kept in the mail's isCheck, so it survives the row being reused for
 * another mail.
 */
#include "screens/panels/MailListItem.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/event/Bundle.h"
#include "framework/ui/UIManager.h"

namespace Game {

void MailListItem::OnBind() {
  eng::Transform* root = transform();
  m_TextName = Child<eng::Text>("TextName");
  m_TextDes = Child<eng::Text>("TextDes");
  m_TabState = Child<Framework::Tab>("Tab");
  m_TabStateBox = Child<Framework::Tab>("TabReward");
  m_TransformTips = eng::Handle<eng::Transform>(root->Find("Tips"));
  m_ToggleSelect = Child<eng::Toggle>("Toggle");
  // The toggle only displays the mark; taps are handled by the row's button, which first checks
  // the mode and CanSelect.
  if (m_ToggleSelect) m_ToggleSelect->SetInteractable(false);
  btn = eng::Handle<eng::Button>(root->gameObject().GetComponent<eng::Button>());
  if (btn) btn->onClick.AddListener(ENG_METHOD(this, onBtnClick));
}

// Uncollected rewards keep a read mail out: Read with two rewards fails, while Read with none
// passes, as does Receive.
bool MailListItem::CanSelect(const MailInfo& mail) {
  return mail.state == Enum::MailState::Receive || (mail.state == Enum::MailState::Read && mail.rewards.empty());
}

void MailListItem::updateData(Enum::MailViewState state, MailInfo& data) {
  m_Data = &data;
  m_State = state;
  if (m_ToggleSelect) m_ToggleSelect->SetIsOnWithoutNotify(data.isCheck);
  if (m_TextName) m_TextName->SetText(data.title);
  if (m_TextDes) m_TextDes->SetText(data.des);
  bool hasRewards = !data.rewards.empty();
  if (m_TabState) m_TabState->SetActive(data.state == Enum::MailState::NotRead);
  if (m_TabStateBox) m_TabStateBox->SetActive(hasRewards && data.state != Enum::MailState::Receive);
  if (m_TransformTips) m_TransformTips->gameObject().SetActive(false);
  if (m_ToggleSelect) m_ToggleSelect->gameObject().SetActive(state == Enum::MailViewState::Delete && CanSelect(data));
}

void MailListItem::onBtnClick() {
  if (!m_Data) return;
  if (m_State == Enum::MailViewState::Receive) {
    auto bundle = std::make_shared<Framework::Bundle>();
    // Stored as a plain MailInfo*, the exact type MailDetailView casts back to.
    bundle->objectValue = m_Data;
    Framework::UIManager::instance()->Show("MailDetailView", bundle);
    return;
  }
  if (!CanSelect(*m_Data)) return;
  OnToggleClick();
}

void MailListItem::OnToggleClick() {
  if (!m_Data || !m_ToggleSelect) return;
  // The new mark is the opposite of what the toggle shows, and is written to the mail first and
  // then to the toggle, so the two agree.
  m_Data->isCheck = !m_ToggleSelect->isOn();
  m_ToggleSelect->SetIsOnWithoutNotify(m_Data->isCheck);
}

}  // namespace Game
