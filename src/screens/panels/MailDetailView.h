#pragma once
// One mail: its title, text and rewards, with the button that collects them. Showing it
// marks the mail read. Bundle.objectValue is the MailInfo* of a stored mail.
#include "data/player/MailInfo.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/panels/Item.h"
#include "screens/panels/ItemListAdapter.h"

namespace Game {

class MailDetailView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnGet", eng::BindingKind::Component, "Button"},
      {"Content/RewardList", eng::BindingKind::Component, "ScrollRect"},
      {"Content/TextContent", eng::BindingKind::Component, "Text"},
      {"Content/TextTitle", eng::BindingKind::Component, "Text"},
  };

  void UpdateInfo();
  void OnGetClick();
  const MailInfo* mailInfo() const { return m_MailInfo; }
  eng::Button* btnGet() const { return m_BtnGet.get(); }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  MailInfo* m_MailInfo = nullptr;
  eng::Handle<eng::Text> m_TextName;
  eng::Handle<eng::Text> m_TextContent;
  eng::Handle<eng::Button> m_BtnGet;
  Framework::UIListView<Item> m_List;
  ItemListAdapter m_ListAdapter;
};

}  // namespace Game
