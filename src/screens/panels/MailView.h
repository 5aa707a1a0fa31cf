#pragma once
// The mailbox: the stored mails in a list, read and collected one by one or all at once
// (Receive mode), or selected and deleted (Delete mode). The mode outlives hiding.
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/event/Bundle.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/panels/MailListAdapter.h"
#include "screens/panels/MailListItem.h"
#include "screens/panels/MailViewState.h"

namespace Game {

class MailView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView", eng::BindingKind::Component, "ScrollRect"},
      {"Content/Empty", eng::BindingKind::Node},
      {"Content/BtnDelete", eng::BindingKind::Component, "Button"},
      {"Content/BtnReceive", eng::BindingKind::Component, "Button"},
      {"Content/BtnReceive/TextName", eng::BindingKind::Component, "Text"},
  };

  void UpdateBtnText();
  void OnDeleteClick();
  void OnDeleteOrReceiveClick();
  void OnMailInfoChange(Framework::BundlePtr);

  Enum::MailViewState viewState() const { return m_ViewState; }
  Framework::UIListView<MailListItem>& list() { return m_ListView; }
  bool emptyShown() const;

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // Repaints the cells and the empty-mailbox marker from the stored mails.
  void RefreshList();

  Framework::UIListView<MailListItem> m_ListView;
  MailListAdapter m_ListAdapter{Enum::MailViewState::Receive};
  eng::Handle<eng::GameObject> m_Empty;
  eng::Handle<eng::Text> m_TextBtn;
  Enum::MailViewState m_ViewState = Enum::MailViewState::Receive;
};

}  // namespace Game
