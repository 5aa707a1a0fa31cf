#pragma once
// One mail in the mailbox: title, text, unread and pending-reward marks, and in Delete mode
// the selection mark of a mail that deleting would remove.
#include "data/player/MailInfo.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/Tab.h"
#include "framework/ui/UIListElement.h"
#include "screens/panels/MailViewState.h"

namespace Game {

class MailListItem : public Framework::UIListElement {
 public:
  void updateData(Enum::MailViewState state, MailInfo& data);
  void onBtnClick();
  void OnToggleClick();
  void Repaint() {}

  // Exactly the mails that deleting the selection removes can be selected.
  static bool CanSelect(const MailInfo& mail);

  const MailInfo* data() const { return m_Data; }
  eng::Text* textName() const { return m_TextName.get(); }
  eng::Text* textDes() const { return m_TextDes.get(); }
  Framework::Tab* tabState() const { return m_TabState.get(); }
  Framework::Tab* tabStateBox() const { return m_TabStateBox.get(); }
  eng::Toggle* toggleSelect() const { return m_ToggleSelect.get(); }

 protected:
  void OnBind() override;

 private:
  MailInfo* m_Data = nullptr;
  Enum::MailViewState m_State = Enum::MailViewState::Receive;
  eng::Handle<eng::Text> m_TextName;
  eng::Handle<eng::Text> m_TextDes;
  eng::Handle<Framework::Tab> m_TabState;
  eng::Handle<Framework::Tab> m_TabStateBox;
  eng::Handle<eng::Transform> m_TransformTips;
  eng::Handle<eng::Button> btn;
  eng::Handle<eng::Toggle> m_ToggleSelect;
};

}  // namespace Game
