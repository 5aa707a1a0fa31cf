/*
 * Sets up the device and shows the login screen in one pass, leaving the splash and the music to
 * coroutines so that OnLoad doesn't wait for them. From then until OnUnload an update entry checks
 * the back key and posts a quit question as an event, whose bundle carries the callback that ends
 * the app.
 */
#include "framework/module/LoginModule.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "framework/audio/AudioManager.h"
#include "framework/constant/AdConst.h"
#include "framework/core/AppSettings.h"
#include "framework/module/ModuleAudio.h"
#include "framework/core/UpdateManager.h"
#include "framework/event/EventManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "screens/startup/LoadingView.h"
#include "services/ad/AdManager.h"
#include "services/device/SplashHandler.h"
#include "services/iap/InAppPurchasing.h"

namespace Game {

void LoginModule::OnLoad(Framework::BundlePtr) {
  InitAd();
  eng::Screen::SetSleepTimeout(eng::Screen::NeverSleep);
  if (auto* app = eng::App::TryCurrent()) app->SetTargetFrameRate(60);
  if (eng::GameObject* reporter = eng::GameObject::Find("Reporter"))
    reporter->SetActive(Framework::AppSettings::Current().isDebug);
  Framework::UpdateManager::instance()->AddUpdate(eng::Action<>(ENG_METHOD(this, OnUpdate)));
  auto* ui = Framework::UIManager::instance();
  // This module's own loader has ended by now, so the view serves the loaders that run next.
  Framework::ModuleLoader::SetLoadingView(ui->GetView<LoadingView>());
  ui->Show(Framework::ViewConst::LoginView, nullptr);
  StartCoroutine(HideSplash());
  StartCoroutine(LoadAudio());
  if (InAppPurchasing* iap = InAppPurchasing::Instance()) iap->Create();
}

void LoginModule::OnUnload(Framework::BundlePtr) {
  // Nothing needs removing when the update manager is already gone, so none is asked for.
  if (Framework::UpdateManager::HasInstance())
    Framework::UpdateManager::instance()->RemoveUpdate(eng::Action<>(ENG_METHOD(this, OnUpdate)));
}

void LoginModule::InitAd() {
  AdManager* ads = AdManager::Instance();
  if (!ads) return;
  for (const std::string& id : Framework::AdConst::TestDevices()) ads->AddTestDevice(id);
}

eng::Routine LoginModule::HideSplash() {
  // The frame's wait gives the login view shown in OnLoad a chance to be drawn first.
  co_await eng::NextFrame{};
  SplashHandler::HideSplash();
}

eng::Routine LoginModule::LoadAudio() {
  // Kept in this routine's frame, because Load holds a reference to it across its wait.
  ModuleAudio::Batch batch;
  co_await ModuleAudio::Load(kAudioClips, batch);
  Framework::AudioManager::instance()->PlayBgm(kAudioClips.front());
}

void LoginModule::OnUpdate() {
  if (!eng::Input::GetKeyDown(eng::KeyCode::Escape)) return;
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->stringValue = "确定要退出游戏吗？";
  bundle->stringDict()["ok"] = "确定";
  bundle->stringDict()["cancel"] = "取消";
  // Only "ok" has an action; "cancel" carries a caption alone.
  bundle->callbackDict()["ok"] = eng::Action<>([] {
    if (auto* app = eng::App::TryCurrent()) app->Quit();
  });
  Framework::EventManager::instance()->Post(kQuitEvent, bundle);
}

}  // namespace Game
