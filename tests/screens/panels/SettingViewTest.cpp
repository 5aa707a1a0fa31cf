/*
 * Opens the settings panel over volumes and languages set beforehand and checks both directions:
 * what the switches and the language dropdown show, and what using the switches stores. The audio
 * manager, the preferences and the current language are shared state, so a test sets them before
 * it shows the panel.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "framework/audio/AudioManager.h"
#include "framework/i18n/I18n.h"
#include "screens/panels/SettingView.h"
#include "screens/support/ScreensTest.h"

using namespace Game;
using Framework::AudioManager;
using Framework::I18n;
using Framework::SystemLanguage;

namespace {

class SettingViewTest : public screentest::ScreensTest {
 protected:
  SettingView* Show() {
    auto* view = Load<SettingView>("SettingView");
    ui->Show("SettingView");
    Step();
    return view;
  }
};

TEST_F(SettingViewTest, SwitchesStoreFullVolumeOrSilence) {
  // Half volume is neither of the values a switch stores, so a panel that wrote its toggles back
  // on opening would turn 0.5 into 1.
  AudioManager::instance()->SetVolumeBgm(0.5f);
  AudioManager::instance()->SetVolumeSfx(0);
  SettingView* view = Show();
  EXPECT_TRUE(view->toggleBgm()->isOn());
  EXPECT_NEAR(AudioManager::instance()->GetVolumeBgm(), 0.5f, 1e-6) << "a toggle already on changes nothing";
  EXPECT_FALSE(view->toggleSfx()->isOn());
  view->toggleSfx()->SetActive(true);
  view->toggleBgm()->SetActive(false);
  EXPECT_FLOAT_EQ(AudioManager::instance()->GetVolumeSfx(), 1);
  EXPECT_FLOAT_EQ(AudioManager::instance()->GetVolumeBgm(), 0);
  // The fallback of -1 is no volume, so a missing key fails here instead of passing as silence.
  EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("bgm", -1), 0);
}

TEST_F(SettingViewTest, OptionsFollowTheLanguageAndAnUnlistedOneKeepsTheChoice) {
  SettingView* view = Show();
  ASSERT_EQ(view->dropdown()->options().size(), 2u);
  EXPECT_EQ(view->dropdown()->options()[0].text, "Chinese");
  UseLanguage("zh");
  EXPECT_EQ(view->dropdown()->options()[1].text, "英文") << "rebuilt in the new language";

  // Choice 1 is set without notifying, so the language stays as it is. French is not among the two
  // options and leaves the 1 alone; Chinese then moves it to 0, which proves that reopening does
  // read the language.
  view->dropdown()->SetValueWithoutNotify(1);
  ui->Hide("SettingView");
  I18n::SetCurrentLanguage(SystemLanguage::French);
  ui->Show("SettingView");
  Step();
  EXPECT_EQ(view->dropdown()->value(), 1);
  ui->Hide("SettingView");
  I18n::SetCurrentLanguage(SystemLanguage::ChineseSimplified);
  ui->Show("SettingView");
  Step();
  EXPECT_EQ(view->dropdown()->value(), 0);
}

}  // namespace
