/*
 * Checks the login view on its own: which buttons and panels show for the settings, the editor
 * flag and each result of an update check. Open sets the settings and the flag, then loads and
 * shows the view. With isHotFix on, the view has a presenter that listens to the update manager.
 * Most tests here detach it with OnUnload and feed it reports by hand through UpdateCallback, so
 * the outcome does not depend on the check that opening the view started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/LaunchOptions.h"
#include "engine/native/DesktopNativeSide.h"
#include "engine/native/JavaBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Engine.h"
#include "framework/core/HotUpdateManager.h"
#include "framework/support/FrameworkTest.h"
#include "screens/startup/LoginView.h"
#include "screens/support/ScreensTest.h"

using Game::LoginView;
using Game::Framework::AssetEvent;
using Game::Framework::AssetEventData;
using Game::Framework::Engine;

namespace {

class LoginViewTest : public screentest::ScreensTest {
 protected:
  void TearDown() override {
    Engine::s_AppSettings.reset();
    eng::LaunchOptions::current().editor = false;
    ScreensTest::TearDown();
  }
  // The settings and the editor flag are set before the view loads, because the view decides from
  // them whether to make a presenter and show the level editor button. Tests that call this in a
  // loop must hide and unload the view before the next round.
  LoginView* Open(bool hotFix, bool editor) {
    auto settings = std::make_shared<Game::Framework::AppSettings>();
    settings->isHotFix = hotFix;
    Engine::s_AppSettings = settings;
    eng::LaunchOptions::current().editor = editor;
    LoginView* view = Load<LoginView>("LoginView");
    ui->Show("LoginView");
    Step();
    return view;
  }
  eng::GameObject* Node(LoginView* view, const char* path) {
    eng::Transform* t = view->transform()->Find(path);
    return t ? &t->gameObject() : nullptr;
  }
  // Reads the node's own flag, not its parents', so a button can count as shown inside a hidden
  // panel. The path must exist, as the node is used without a null check.
  bool Shown(LoginView* view, const char* path) { return Node(view, path)->activeSelf(); }
  std::string Text(LoginView* view, const char* path) { return Node(view, path)->GetComponent<eng::Text>()->text(); }
};

TEST_F(LoginViewTest, TheLevelEditorButtonShowsExactlyWithTheEditorFlag) {
  for (bool hotFix : {false, true})
    for (bool editor : {false, true}) {
      LoginView* view = Open(hotFix, editor);
      EXPECT_EQ(Shown(view, "Content/BtnLevelEdit"), editor) << "hotFix " << hotFix << " editor " << editor;
      ui->Hide("LoginView");
      // Unloading makes the next Open build the view again under the new flags.
      ui->UnloadView("LoginView");
      Step();
    }
}

TEST_F(LoginViewTest, WithoutTheUpdateTheLoginButtonShowsAtOnceAndThePanelStaysHidden) {
  LoginView* view = Open(false, false);
  EXPECT_EQ(view->hotUpdate(), nullptr) << "no presenter without isHotFix";
  EXPECT_TRUE(Shown(view, "Content/BtnLogin"));
  EXPECT_FALSE(Shown(view, "HotUpdateView"));
  EXPECT_EQ(Text(view, "Content/TextVersion"), "version: 1.0.0") << "the template's text stays";
  // The panel's buttons do nothing without a presenter.
  Node(view, "HotUpdateView/BtnGroup/BtnCheck")->GetComponent<eng::Button>()->onClick.Invoke();
}

// How each end of a check leaves the screen: the login button comes back whenever there is
// no update to wait for, and the panel keeps the button for what the player may do next.
TEST_F(LoginViewTest, TheLoginButtonReturnsWheneverTheCheckEndsWithoutAnUpdate) {
  // Expected screen after one report: whether the login button is back, which button the panel
  // offers (null when none is checked), and whether the panel itself stays.
  struct Case {
    AssetEvent event;
    bool login;
    const char* button;
    bool panel;
  };
  // Only AlreadyUpToDate hides the panel, as there is nothing left to tell the player.
  // NewVersionFound and UpdateFailed hold back the login button, because an update is still
  // waiting to be started or retried.
  const Case cases[] = {
      {AssetEvent::ErrorNoLocalManifest, true, nullptr, true},
      {AssetEvent::ErrorDownloadManifest, true, "BtnCheck", true},
      {AssetEvent::ErrorParseManifest, true, "BtnCheck", true},
      {AssetEvent::AlreadyUpToDate, true, nullptr, false},
      {AssetEvent::BiggerVersionFound, true, "BtnDownload", true},
      {AssetEvent::NewVersionFound, false, "BtnUpdate", true},
      {AssetEvent::UpdateFailed, false, "BtnRetry", true},
  };
  for (const Case& c : cases) {
    LoginView* view = Open(true, false);
    ASSERT_NE(view->hotUpdate(), nullptr);
    EXPECT_TRUE(Shown(view, "HotUpdateView"));
    view->hotUpdate()->OnUnload();  // the packaged check must not race the reports below
    view->SetLoginActive(false);    // back to checking, whatever that check reported
    // For example, a NewVersionFound report must leave the login button hidden and show the panel
    // with BtnUpdate.
    AssetEventData data;
    data.eventType = c.event;
    view->hotUpdate()->UpdateCallback(data);
    std::string name = Game::Framework::AssetEventName(c.event);
    EXPECT_EQ(Shown(view, "Content/BtnLogin"), c.login) << name;
    EXPECT_EQ(Shown(view, "HotUpdateView"), c.panel) << name;
    if (c.button) {
      EXPECT_TRUE(Shown(view, (std::string("HotUpdateView/BtnGroup/") + c.button).c_str())) << name;
    }
    ui->Hide("LoginView");
    ui->UnloadView("LoginView");
    Step();
  }
}

TEST_F(LoginViewTest, TheDownloadButtonOpensTheStorePageThroughTheNativeSide) {
  auto desktop = std::make_shared<eng::DesktopNativeSide>();
  // Replaces the native side with the desktop one, which logs the store page call instead of
  // opening a store. It is taken away again at the end of the test.
  eng::JavaBridge::SetNativeSide(desktop);
  LoginView* view = Open(true, false);
  view->hotUpdate()->OnUnload();
  AssetEventData data;
  data.eventType = AssetEvent::BiggerVersionFound;
  view->hotUpdate()->UpdateCallback(data);
  Node(view, "HotUpdateView/BtnGroup/BtnDownload")->GetComponent<eng::Button>()->onClick.Invoke();
  EXPECT_EQ(log.Count("desktop native side: store page openStore"), 1);
  eng::JavaBridge::SetNativeSide(nullptr);
}

// Sends the same report twice with the language switched in between, so the text has to be looked
// up when the report arrives and not once when the view opens.
TEST_F(LoginViewTest, TheUpdateTextsReadInTheChosenLanguage) {
  LoginView* view = Open(true, false);
  view->hotUpdate()->OnUnload();
  AssetEventData data;
  data.eventType = AssetEvent::ErrorDownloadManifest;
  for (auto [code, expected] :
       {std::pair{"en", "Could not fetch the content list."}, std::pair{"zh", "下载更新文件失败."}}) {
    UseLanguage(code);
    view->hotUpdate()->UpdateCallback(data);
    EXPECT_EQ(Text(view, "HotUpdateView/TextInfo"), expected) << code;
  }
}

TEST_F(LoginViewTest, AfterUnloadNoReportReachesThePanel) {
  LoginView* view = Open(true, false);
  auto* manager = Game::Framework::HotUpdateManager::instance();
  // Without this the null listener expected below could pass simply because nobody had ever
  // listened.
  ASSERT_EQ(manager->m_listener, view->hotUpdate()) << "the check reports to the presenter";
  view->OnUnload();
  EXPECT_EQ(manager->m_listener, nullptr);
  ui->Hide("LoginView");
  ui->UnloadView("LoginView");
  Step(30);  // whatever the check still reports lands nowhere (the sanitizers watch)
}

}  // namespace
