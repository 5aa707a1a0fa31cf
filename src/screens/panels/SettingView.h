#pragma once
// The settings dialog: music and sound switches (full volume or silence), the display
// language, the device id, and the contact and privacy buttons. It stores nothing itself:
// the audio manager and the localisation service keep each change.
#include <memory>
#include <vector>

#include "engine/templates/ViewBindings.h"
#include "engine/ui/Dropdown.h"
#include "framework/ui/UIToggleGroup.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIView.h"
#include "screens/panels/LanguageInfo.h"

namespace Game {

class SettingView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnContact", eng::BindingKind::Component, "Button"},
      {"Content/BtnPrivacy", eng::BindingKind::Component, "Button"},
      {"Content/TextID", eng::BindingKind::Component, "Text"},
      {"Content/Dropdown", eng::BindingKind::Component, "Dropdown"},
      {"Content/ToggleMusic", eng::BindingKind::Component, "UIToggle"},
      {"Content/ToggleAudio", eng::BindingKind::Component, "UIToggle"},
  };

  // A view unloaded while shown must not stay on the language event.
  ~SettingView() override;

  void UpdateOptions();
  void OnLanguageUpdate();
  void OnLanguageChange(int index);
  void OnBgmChange(bool value);
  void OnSfxChange(bool value);
  void OnContactClick();
  void OnPrivacyClick();

  const std::vector<LanguageInfo>& langList() const { return m_LangList; }
  eng::Dropdown* dropdown() const { return m_DropdownLanguage.get(); }
  Framework::UIToggle* toggleBgm() const { return m_ToggleBgm.get(); }
  Framework::UIToggle* toggleSfx() const { return m_ToggleSfx.get(); }
  eng::Text* textId() const { return m_TextID.get(); }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  eng::Handle<Framework::UIToggle> m_ToggleBgm;
  eng::Handle<Framework::UIToggle> m_ToggleSfx;
  eng::Handle<eng::Dropdown> m_DropdownLanguage;
  eng::Handle<eng::Text> m_TextID;
  std::vector<LanguageInfo> m_LangList{{Framework::SystemLanguage::ChineseSimplified, "中文"},
                                       {Framework::SystemLanguage::English, "英文"}};
  std::shared_ptr<int> m_alive = std::make_shared<int>();  // the device id may answer after the view is gone
};

}  // namespace Game
