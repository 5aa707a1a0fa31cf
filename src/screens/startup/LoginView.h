#pragma once
// The first screen: the login button enters the hall, the rating button opens the rating
// dialog, and the level editor's button shows in the level authors' build (--editor).
// With the settings' isHotFix set it first runs the content update in its child panel and
// offers the login button once the game may start; after an update it restarts the game
// from scene "Main".
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "framework/core/HotUpdateHandler.h"
#include "framework/core/IHotUpdateListener.h"
#include "framework/ui/UIView.h"
#include "screens/startup/HotUpdateView.h"

namespace eng {
class Button;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace eng

namespace Game {

class LoginView : public Framework::UIView, public Framework::IHotUpdateListener {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnLogin", eng::BindingKind::Component, "Button"},
      {"Content/BtnEvaluate", eng::BindingKind::Component, "Button"},
      {"Content/BtnLevelEdit", eng::BindingKind::Component, "Button"},
      {"Content/TextVersion", eng::BindingKind::Component, "Text"},
      {"HotUpdateView", eng::BindingKind::ChildView, "HotUpdateView"},
      {"HotUpdateView/TextInfo", eng::BindingKind::Component, "Text"},
      {"HotUpdateView/ByteProgress", eng::BindingKind::Component, "Slider"},
      {"HotUpdateView/FileProgress", eng::BindingKind::Component, "Slider"},
      {"HotUpdateView/ByteProgress/Text", eng::BindingKind::Component, "Text"},
      {"HotUpdateView/FileProgress/Text", eng::BindingKind::Component, "Text"},
      {"HotUpdateView/BtnGroup/BtnCheck", eng::BindingKind::Component, "Button"},
      {"HotUpdateView/BtnGroup/BtnRetry", eng::BindingKind::Component, "Button"},
      {"HotUpdateView/BtnGroup/BtnUpdate", eng::BindingKind::Component, "Button"},
      {"HotUpdateView/BtnGroup/BtnDownload", eng::BindingKind::Component, "Button"},
      {"HotUpdateView/BtnGroup/BtnRestart", eng::BindingKind::Component, "Button"},
  };
  static constexpr const char* kSceneLoaderAdapter = "SceneLoaderAdapter";

  ~LoginView() override;

  void OnVersionUpToDate() override;
  void OnVersionUpdateFinish() override;
  void OnLoginAllowed() override { SetLoginActive(true); }

  void SetLoginActive(bool active);
  void SetVersion(const std::string& version);
  void OnDownloadEnd();
  // Before the view goes: no report of a running check may reach the panel afterwards.
  void OnUnload();

  Framework::HotUpdateHandler* hotUpdate() const { return m_HotUpdate.get(); }
  HotUpdateView* hotUpdateView() const { return m_HotUpdateView; }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void OnLoginClick();
  void OnLevelEditClick();
  void OnEvaluateClick();
  void WaitForVersion();
  static eng::Routine StarMainSceneIE(eng::Handle<eng::GameObject> sceneLoaderAdapterObject);

  std::unique_ptr<Framework::HotUpdateHandler> m_HotUpdate;
  HotUpdateView* m_HotUpdateView = nullptr;  // owned by the view's child views
  eng::Handle<eng::Button> m_BtnLogin;
  eng::Handle<eng::Button> m_BtnEvaluate;
  eng::Handle<eng::Button> m_BtnEditLevel;
  eng::Handle<eng::Text> m_TextVersion;
  eng::Handle<eng::CanvasGroup> m_CanvasGroup;
};

}  // namespace Game
