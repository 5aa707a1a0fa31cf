/*
 * Drives the login screen's content update end to end, from the version check to a restarted game.
 * PublishVersion runs the real publishing tool and puts its output on the local server,
 * SetLocalVersion or a removed manifest sets what the game believes it has, and the tests then
 * step frames until the screen reaches a state. The settings, the editor flag and the native side
 * are process-wide, so SetUp installs what it needs and TearDown puts it back. Because a restart
 * or a module change frees the view, the helpers look it up again at each call instead of keeping
 * a pointer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/native/DesktopNativeSide.h"
#include "engine/native/JavaBridge.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Engine.h"
#include "framework/core/HotUpdateManager.h"
#include "framework/module/ModuleManager.h"
#include "framework/support/ContentFixture.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiTestScene.h"
#include "screens/startup/LoginView.h"
#include "TestPaths.h"

using Game::LoginView;
using Game::Framework::AppSettings;
using Game::Framework::Engine;
using Game::Framework::HotUpdateManager;
using Game::Framework::UIManager;

namespace fs = std::filesystem;

namespace {

// The login screen with isHotFix set against a content server on the loopback that serves
// a folder signed by the publishing tool with the development content key.
class ContentUpdateFlow : public fwtest::ContentFixture {
 protected:
  void SetUp() override {
    ContentFixture::SetUp();
    // The real settings (their content key matches the development key), with the update on
    // and packaged where a restart reads them again.
    auto settings = nlohmann::json::parse(
        *eng::AssetPaths::ReadFile(std::string(BUBBLES_SOURCE_DIR) + "/assets/Config/AppSettings.json"));
    settings["isHotFix"] = true;
    // Written as a packaged file and not only set in memory: the restarted game loads its settings
    // again and would otherwise run without isHotFix.
    Packaged("Config/AppSettings.json", settings.dump());
    Engine::s_AppSettings = AppSettings::Load();
    HotUpdateManager::s_CataloguePublicKey.clear();
    fwtest::AddUiRoots(engineObject);
    desktop->SetReplyDelay(0.01);
    eng::JavaBridge::SetNativeSide(desktop);
    Step();
  }
  // The settings and the editor flag outlive the fixture, so they are cleared here. A test that
  // set the editor flag would otherwise show the level editor button to the next one.
  void TearDown() override {
    eng::JavaBridge::SetNativeSide(nullptr);
    Engine::s_AppSettings.reset();
    eng::LaunchOptions::current().editor = false;
    ContentFixture::TearDown();
  }
  // Builds a folder of three JSON files, each over 2000 bytes, signs and publishes it, then serves
  // every resulting file under "Linux/" plus its path in the output folder, so a/b.json is served
  // as Linux/a/b.json. The replies hold the file contents, so the temporary folders may go when
  // this returns. A failed assertion here ends only this helper, not the calling test.
  void PublishVersion(const std::string& version) {
    test::TempDir content, published;
    // Enough files, served slowly enough, for the progress reports to come during the download.
    for (int i = 0; i < 3; ++i)
      fwtest::WriteFile(content.path() / ("ConfigData/notice" + std::to_string(i) + ".json"),
                        "{\"text\": \"" + version + std::string(2000, ' ') + "\"}");
    std::string command = std::string(BUBBLES_PUBLISH_CONTENT) + " --version " + version + " --package-url " +
                          m_server.Url("") + " " + BUBBLES_SOURCE_DIR + "/tools/keys/content-signing-dev.pem " +
                          content.str() + " " + published.str() + " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const auto& f : fs::recursive_directory_iterator(published.path()))
      if (f.is_regular_file())
        Set("Linux/" + f.path().lexically_relative(published.path()).generic_string(),
            {*eng::AssetPaths::ReadFile(f.path().string()), 200, false, false, 24});
  }
  // Asks HasInstance first because frames are also stepped during the restart, when there may be
  // no view manager. Null means there is no login view at the moment.
  LoginView* Login() {
    return UIManager::HasInstance() ? dynamic_cast<LoginView*>(UIManager::instance()->FindView("LoginView")) : nullptr;
  }
  // Null when either the view or the path is missing, which lets the waiting loops poll while the
  // screen is being torn down and rebuilt.
  eng::GameObject* Node(const char* path) {
    LoginView* v = Login();
    eng::Transform* t = v ? v->transform()->Find(path) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  // A missing node counts as not shown, so EXPECT_FALSE(Shown(...)) also passes when there is no
  // login view. Parents count too: a button in a hidden panel is not shown.
  bool Shown(const char* path) {
    eng::GameObject* g = Node(path);
    return g && g->activeInHierarchy();
  }
  std::string Info() {
    eng::GameObject* g = Node("HotUpdateView/TextInfo");
    return g ? g->GetComponent<eng::Text>()->text() : std::string();
  }
  std::string Logged() const {
    std::string s;
    for (auto& l : log.lines) s += "\n" + l.second;
    return s;
  }
  // Does not check for null, so the path must exist when this is called.
  void Press(const char* path) { Node(path)->GetComponent<eng::Button>()->onClick.Invoke(); }
  void ShowLogin() {
    UIManager::instance()->Show("LoginView");
    ASSERT_TRUE(StepUntil([&] { return Login() && Node("Content/TextVersion"); }));
  }

  std::shared_ptr<eng::DesktopNativeSide> desktop = std::make_shared<eng::DesktopNativeSide>();
};

TEST_F(ContentUpdateFlow, ChecksDownloadsWithProgressRestartsFromMainAndIsThenUpToDate) {
  eng::Templates::InstallSceneBuilder();
  eng::PlayerPrefs::SetInt("KEY_LANGUAGE", 40);  // the restarted game reads in Chinese
  SetLocalVersion("1.0.0");
  PublishVersion("1.0.1");
  ShowLogin();
  EXPECT_FALSE(Shown("Content/BtnLogin")) << "no login while the check runs";
  ASSERT_TRUE(
      StepUntil([&] { return Node("Content/TextVersion")->GetComponent<eng::Text>()->text() == "version: 1.0.0"; }));

  // The check finds 1.0.1 and the content comes down file by file, the bar following.
  float bar = 0;
  std::string files;
  bool restarting = false;
  // The download view is short-lived, so each frame keeps what it saw: the highest bar value, the
  // last non-empty label, and whether the adapter object was ever found. The update button is
  // pressed as soon as it shows, since nothing downloads before the player agrees.
  ASSERT_TRUE(StepUntil([&] {
    if (eng::GameObject* node = Node("HotUpdateView/FileProgress")) {
      bar = std::max(bar, node->GetComponent<eng::Slider>()->value());
      if (auto label = Node("HotUpdateView/FileProgress/Text")->GetComponent<eng::Text>()->text(); !label.empty())
        files = label;
    }
    if (eng::GameObject* update = Node("HotUpdateView/BtnGroup/BtnUpdate"); update && update->activeInHierarchy())
      Press("HotUpdateView/BtnGroup/BtnUpdate");
    restarting |= eng::GameObject::Find(LoginView::kSceneLoaderAdapter) != nullptr;
    return restarting;
  })) << Info()
      << Logged();
  EXPECT_GT(bar, 0) << "the bar showed the download";
  EXPECT_NE(files.find(" / "), std::string::npos) << "files done of all: " << files;

  // The restart: the engine goes, scene "Main" starts the game again on the new content.
  ASSERT_TRUE(StepUntil(
      [&] { return !eng::GameObject::Find(LoginView::kSceneLoaderAdapter) && Login() && Shown("Content/BtnLogin"); },
      30))
      << Info() << Logged();
  // The second check compares the downloaded 1.0.1 with the published 1.0.1 and reports that the
  // content is already the latest. The Chinese text also shows that the restarted game picked up
  // the stored language.
  EXPECT_EQ(Info(), "已经是最新版本");
  EXPECT_FALSE(Shown("HotUpdateView"));
}

// No local manifest, a failed check and a newer application each leave the way into the
// game open; the newer application's button opens the store page.
TEST_F(ContentUpdateFlow, EveryEndWithoutAnUpdateLeavesTheLoginButtonReachable) {
  // A null local version removes the local manifest, and a null button means no particular button
  // is expected.
  struct Case {
    const char* name;
    const char* local;
    int remoteStatus;
    const char* remote;
    const char* button;
  };
  // From 1.0.0, version 2.0.0 counts as a newer application and leads to the store page, whereas
  // 1.0.1 in the test above was a content update.
  const Case cases[] = {
      {"no local manifest", nullptr, 200, "1.0.1", nullptr},
      {"failed check", "1.0.0", 500, "1.0.1", "HotUpdateView/BtnGroup/BtnCheck"},
      {"newer application", "1.0.0", 200, "2.0.0", "HotUpdateView/BtnGroup/BtnDownload"},
  };
  for (const Case& c : cases) {
    if (c.local) SetLocalVersion(c.local);
    else fs::remove(m_packaged.path() / "version.manifest");
    SetRemoteManifest({nlohmann::json{{"packageUrl", m_server.Url("")}, {"version", c.remote}}.dump(), c.remoteStatus});
    ShowLogin();
    ASSERT_TRUE(StepUntil([&] { return Shown("Content/BtnLogin"); })) << c.name << ": " << Info();
    EXPECT_TRUE(Shown("HotUpdateView")) << c.name << ": the panel keeps its report";
    if (c.button) {
      EXPECT_TRUE(Shown(c.button)) << c.name;
    }
    if (std::string(c.name) == "newer application") {
      Press(c.button);
      EXPECT_EQ(log.Count("desktop native side: store page openStore"), 1);
    }
    // Hiding alone would keep the view. Unloading it makes the next case load a new one, which
    // starts its own check against the new manifests.
    UIManager::instance()->Hide("LoginView");
    UIManager::instance()->UnloadView("LoginView");
    eng::AssetCatalogue::UnloadAll();
    Step();
  }
}

TEST_F(ContentUpdateFlow, TheLevelEditorButtonDuringACheckLeavesNoReportForTheFreedPanel) {
  // Set before the module loads, since the level editor button shows only with this flag.
  eng::LaunchOptions::current().editor = true;
  SetLocalVersion("1.0.0");
  SetRemoteManifest({"", 200, true});  // the check hangs until the server stops
  auto* modules = Game::Framework::ModuleManager::instance();
  modules->LoadModule("Login", nullptr);
  ASSERT_TRUE(StepUntil([&] { return modules->IsModuleLoad("Login") && Shown("Content/BtnLevelEdit"); }));
  Step(5);
  auto* manager = HotUpdateManager::instance();
  // Guards the test itself: without a check in flight, the null listener expected below would
  // prove nothing.
  ASSERT_NE(manager->m_listener, nullptr) << "the check is running";
  Press("Content/BtnLevelEdit");
  ASSERT_TRUE(StepUntil([&] { return modules->IsModuleLoad("GameEdit"); }));
  EXPECT_EQ(Login(), nullptr) << "the login screen is gone";
  EXPECT_EQ(manager->m_listener, nullptr);
  m_server.Stop();  // the hanging check now fails and reports to no one
  // Gives the failure time to arrive while the freed panel can no longer receive it.
  Step(60);
}

}  // namespace
