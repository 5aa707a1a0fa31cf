/*
 * Runs the first screen in one of two ways, fixed when the view is made. Without a hot-update
 * handler, OnShow offers the login button at once. With one, OnShow hides the button, opens the
 * update panel and starts the check, and the handler's reports then decide: up to date brings the
 * button back, while a finished update tears the whole game down and loads the main scene. That
 * restart runs in a coroutine on an object of its own, since the view does not survive it.
 */
#include "screens/startup/LoginView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/adapter/ComponentAdapter.h"
#include "framework/core/AppSettings.h"
#include "framework/core/Engine.h"
#include "framework/core/ModuleSwitch.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "framework/ui/ViewFactory.h"
#include "services/device/NativeUtility.h"

namespace Game {

GAME_REGISTER_VIEW(LoginView);
ENG_REGISTER_VIEW_BINDINGS(LoginView, "Prefab/View/LoginView", LoginView::kBindings);

namespace {
constexpr const char* kPackageName = "com.orlenwick.kivatu";
}

// The body runs before the members are destroyed, so the handler still exists when it is told to
// stop.
LoginView::~LoginView() { OnUnload(); }

void LoginView::OnInit() {
  m_CanvasGroup = eng::Handle<eng::CanvasGroup>(sceneObject()->GetComponent<eng::CanvasGroup>());
  m_TextVersion = eng::Handle<eng::Text>(Bind<eng::Text>("Content/TextVersion"));
  m_BtnLogin = eng::Handle<eng::Button>(Bind<eng::Button>("Content/BtnLogin"));
  m_BtnEvaluate = eng::Handle<eng::Button>(Bind<eng::Button>("Content/BtnEvaluate"));
  m_BtnEditLevel = eng::Handle<eng::Button>(Bind<eng::Button>("Content/BtnLevelEdit"));
  m_BtnLogin->onClick.AddListener(ENG_METHOD(this, OnLoginClick));
  m_BtnEvaluate->onClick.AddListener(ENG_METHOD(this, OnEvaluateClick));
  m_BtnEditLevel->onClick.AddListener(ENG_METHOD(this, OnLevelEditClick));

  m_HotUpdateView = GetChildView<HotUpdateView>("HotUpdateView");
  if (!m_HotUpdateView) throw Framework::ViewBindError("HotUpdateView is not a UI node");
  // With the setting off m_HotUpdate stays null, and OnShow, WaitForVersion and OnUnload branch on
  // that. A later change of the setting has no effect on a view already made.
  if (Framework::AppSettings::Current().isHotFix) {
    m_HotUpdate = std::make_unique<Framework::HotUpdateHandler>();
    m_HotUpdate->SetHotUpdateListener(this);
    m_HotUpdate->SetHotUpdateView(m_HotUpdateView);
    m_HotUpdateView->SetPresenter(m_HotUpdate.get());
    // A newer application is installed from the store, not downloaded here.
    m_HotUpdate->onDownload = [] { NativeUtility::OpenStore(kPackageName); };
  }
}

void LoginView::OnShow() {
  if (m_HotUpdate) {
    eng::Log::Info("启动更新");
    // Switched off before OnLoad, so a report that offers the button, even one made inside that
    // call, is not undone here.
    SetLoginActive(false);
    m_HotUpdateView->Show();
    m_HotUpdate->OnLoad();
    SetVersion(m_HotUpdate->GetLocalVersion());
    // The check reads the local manifest on a later frame; show its version once known.
    if (m_HotUpdate->GetLocalVersion().empty()) AddUpdate(ENG_METHOD(this, WaitForVersion));
  } else {
    m_HotUpdateView->Hide();
    SetLoginActive(true);
  }
  m_BtnEditLevel->gameObject().SetActive(eng::LaunchOptions::current().editor);
}

// Polls as an update callback and takes itself off the list once a version is there, so the label
// is written once and not on every frame.
void LoginView::WaitForVersion() {
  std::string version = m_HotUpdate ? m_HotUpdate->GetLocalVersion() : std::string();
  if (version.empty()) return;
  SetVersion(version);
  RemoveUpdate(ENG_METHOD(this, WaitForVersion));
}

void LoginView::OnUnload() {
  if (m_HotUpdate) m_HotUpdate->OnUnload();
}

void LoginView::SetLoginActive(bool active) {
  if (eng::Button* b = m_BtnLogin.get()) b->gameObject().SetActive(active);
}

void LoginView::SetVersion(const std::string& version) {
  if (eng::Text* t = m_TextVersion.get()) t->SetText(eng::Format("version: {0}", version));
}

void LoginView::OnVersionUpToDate() {
  SetLoginActive(true);
  m_HotUpdateView->Hide();
}

// An installed update is not followed by the login button: the running views and singletons still
// date from before it, so the game starts over.
void LoginView::OnVersionUpdateFinish() { OnDownloadEnd(); }

void LoginView::OnLoginClick() {
  Hide();
  Framework::ModuleSwitch::Load("Hall", "Login");
}

void LoginView::OnLevelEditClick() {
  Hide();
  Framework::ModuleSwitch::Load("GameEdit");
}

void LoginView::OnEvaluateClick() {
  Framework::UIManager::instance()->Show(Framework::ViewConst::EvaluateView, nullptr);
}

void LoginView::OnDownloadEnd() {
  // The holder is a separate object kept across scene loads. On the view or the engine's object
  // the coroutine would die with them halfway through the restart.
  eng::GameObject* holder = eng::GameObject::Create(kSceneLoaderAdapter);
  auto* adapter = holder->AddComponent<Framework::ComponentAdapter>();
  eng::DontDestroyOnLoad(holder);
  adapter->StartCoroutine(StarMainSceneIE(eng::Handle<eng::GameObject>(holder)));
}

// Static, with the handle passed by value into the coroutine: after the engine's object is
// destroyed there is no view left whose members could be used.
eng::Routine LoginView::StarMainSceneIE(eng::Handle<eng::GameObject> sceneLoaderAdapterObject) {
  // The handler's report that led here must return first, as the next step destroys both the
  // handler and this view.
  co_await eng::NextFrame{};
  // The engine's object holds every singleton and view, this one included.
  if (Framework::Engine* engine = Framework::Engine::instance()) eng::DestroyImmediate(&engine->gameObject());
  auto load = eng::SceneManager::LoadSceneAsync("Scene/Main");
  co_await *load;
  // This comes last because it destroys the adapter running this coroutine. The holder would
  // otherwise stay behind in the new scene.
  if (eng::GameObject* holder = sceneLoaderAdapterObject.get()) eng::DestroyImmediate(holder);
}

}  // namespace Game
