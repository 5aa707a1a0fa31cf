/*
 * Connects the settings controls to the audio manager, the localisation service and the device
 * helpers. OnInit binds the controls and their listeners; OnShow reads the current volumes, device
 * id and language back into them at each opening. A user's change goes straight to the service
 * that owns it. The view listens for language updates from OnShow until OnHide or its destruction.
 */
#include "screens/panels/SettingView.h"

#include "engine/core/UrlOpener.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/AppSettings.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UITween.h"
#include "framework/ui/ViewFactory.h"
#include "services/device/CommonUtil.h"
#include "services/device/EmailHandler.h"

namespace Game {

GAME_REGISTER_VIEW(SettingView);
ENG_REGISTER_VIEW_BINDINGS(SettingView, "Prefab/View/SettingView", SettingView::kBindings);

using Framework::AudioManager;
using Framework::I18n;

void SettingView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  Bind<eng::Button>("Content/BtnContact")->onClick.AddListener(ENG_METHOD(this, OnContactClick));
  Bind<eng::Button>("Content/BtnPrivacy")->onClick.AddListener(ENG_METHOD(this, OnPrivacyClick));
  m_TextID = Bind<eng::Text>("Content/TextID");
  m_DropdownLanguage = Bind<eng::Dropdown>("Content/Dropdown");
  m_DropdownLanguage->onValueChanged.AddListener(ENG_METHOD(this, OnLanguageChange));
  UpdateOptions();
  m_ToggleBgm = Bind<Framework::UIToggle>("Content/ToggleMusic");
  m_ToggleBgm->OnValueChanged.AddListener(ENG_METHOD(this, OnBgmChange));
  m_ToggleSfx = Bind<Framework::UIToggle>("Content/ToggleAudio");
  m_ToggleSfx->OnValueChanged.AddListener(ENG_METHOD(this, OnSfxChange));
}

void SettingView::UpdateOptions() {
  std::vector<std::string> names;
  // Options keep the order of m_LangList, so a dropdown index is also an index into that list;
  // OnLanguageChange relies on this.
  for (const LanguageInfo& info : m_LangList) names.push_back(I18n::GetValue(info.name));
  m_DropdownLanguage->ClearOptions();
  m_DropdownLanguage->AddOptions(names);
  m_DropdownLanguage->RefreshShownValue();
}

void SettingView::OnShow() {
  Framework::UITween::ScaleIn(this);
  AudioManager* audio = AudioManager::instance();
  m_ToggleBgm->SetActive(audio->GetVolumeBgm() > 0);
  m_ToggleSfx->SetActive(audio->GetVolumeSfx() > 0);
  // Shows the id available now; the callback below replaces it when the answer arrives.
  m_TextID->SetText(CommonUtil::DeviceId());
  CommonUtil::GetDeviceId(eng::Action<std::string>(
      [this, alive = std::weak_ptr<int>(m_alive)](std::string id) {
        // The weak pointer is tested first, since no member may be touched once the view is
        // destroyed.
        if (!alive.expired() && m_TextID) m_TextID->SetText(id);
      },
      "OnDeviceId"));
  for (size_t i = 0; i < m_LangList.size(); ++i) {
    if (m_LangList[i].lang != I18n::CurrentLanguage()) continue;
    // Set without notifying, so that opening the dialog does not run OnLanguageChange.
    m_DropdownLanguage->SetValueWithoutNotify(static_cast<int>(i));
    break;
  }
  I18n::onLanguageUpdate.Add(ENG_METHOD(this, OnLanguageUpdate));
}

SettingView::~SettingView() { I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate)); }

void SettingView::OnHide() { I18n::onLanguageUpdate.Remove(ENG_METHOD(this, OnLanguageUpdate)); }

void SettingView::OnLanguageChange(int index) {
  if (index < 0 || index >= static_cast<int>(m_LangList.size())) return;
  I18n::SetCurrentLanguage(m_LangList[static_cast<size_t>(index)].lang);
  // The language names are themselves translated, so the options are rebuilt in the new language.
  UpdateOptions();
}

void SettingView::OnLanguageUpdate() { UpdateOptions(); }

// The switch keeps no earlier level: a volume of 0.4 shows as on, and turning it off and on again
// gives 1.0.
void SettingView::OnBgmChange(bool value) { AudioManager::instance()->SetVolumeBgm(value ? 1.0f : 0.0f); }
void SettingView::OnSfxChange(bool value) { AudioManager::instance()->SetVolumeSfx(value ? 1.0f : 0.0f); }

void SettingView::OnContactClick() {
  EmailHandler::OpenEmail("mailto:" + Framework::AppSettings::Current().supportEmail);
}

void SettingView::OnPrivacyClick() { eng::UrlOpener::Open(Framework::AppSettings::Current().privacyUrl); }

}  // namespace Game
