/*
 * Wires the singletons together and starts the first module. Initialisation installs callbacks
 * through which the data layer reaches sound, views and texts, and destruction takes them back.
 * Between the two, StartGame runs a coroutine that loads the start-up views, gives the loading
 * view to the module loaders and then opens the start module.
 */
#include "framework/module/GameManager.h"

#include <stdexcept>

#include "data/system/ScreenBridge.h"
#include "data/system/SoundBridge.h"
#include "engine/core/Log.h"
#include "framework/i18n/I18n.h"
#include "framework/ui/UIManager.h"
#include "data/system/RewardedAds.h"
#include "framework/module/RewardedAdProvider.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/UIAudioClipPlayer.h"
#include "framework/module/ModuleLoader.h"
#include "framework/module/ModuleManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "screens/startup/LoadingView.h"

namespace Game::Framework {

void GameManager::OnInit() {
  // The data layer reaches the layers above it through these bridges.
  RewardedAdProvider::Install();
  // The audio manager is looked up on each call instead of being captured, so a manager that is
  // gone makes the sound a no-op.
  SoundBridge::SetPlayer([](const std::string& clip) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clip);
  });
  ScreenBridge::SetShowView([](const std::string& name, BundlePtr bundle) {
    if (UIManager* ui = UIManager::instance()) ui->Show(name, std::move(bundle));
  });
  // A view still loading for a show counts as shown, so two requests in one frame queue.
  ScreenBridge::SetViewShown([](const std::string& name) {
    // Without a UI manager the answer is simply "not shown".
    UIManager* ui = UIManager::HasInstance() ? UIManager::instance() : nullptr;
    return ui && (ui->IsViewActive(name) || ui->IsLoading(name));
  });
  ScreenBridge::SetText([](const std::string& key) -> std::optional<std::string> {
    std::string text = I18n::GetValue(key);
    // An empty translation becomes "no value", so the caller can tell a missing text from a found
    // one.
    if (text.empty()) return std::nullopt;
    return text;
  });
  UIAudioClipPlayer::onAudioPlayEvent += eng::Action<const std::string&>(ENG_METHOD(this, OnUIAudioPlay));
  UIAudioClipPlayer::onAudioLoadEvent += eng::Action<const std::string&>(ENG_METHOD(this, OnUIAudioLoad));
}

void GameManager::StartGame() {
  eng::Log::Info("GameManager Start.");
  StartCoroutine(WaitToStartModule());
}

eng::Routine GameManager::WaitToStartModule() {
  // One view at a time, each in before the next is asked for.
  for (const char* view : {ViewConst::LoadingView, ViewConst::LoadingCloudView, ViewConst::ToastView}) {
    // A null request means there is nothing to wait for, and the loop goes on to the next view.
    if (auto request = UIManager::instance()->LoadViewAsync(view)) co_await request;
  }
  UIManager::instance()->Show(ViewConst::ToastView, nullptr);
  // Has to follow the loop, which brings the loading view in, and precede LoadModule, whose loader
  // reports its progress to that view.
  ModuleLoader::SetLoadingView(UIManager::instance()->GetView<Game::LoadingView>());
  if (m_StartModule.empty()) throw std::runtime_error("startModule can not be null or empty.");
  ModuleManager::instance()->LoadModule(m_StartModule, nullptr);
}

void GameManager::OnUIAudioPlay(const std::string& clipPath) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlaySfx(clipPath);
}

void GameManager::OnUIAudioLoad(const std::string& clipPath) {
  // The path is passed for both arguments, and OnUIAudioPlay asks for the clip by that same
  // string.
  if (AudioManager* audio = AudioManager::instance()) audio->LoadAudioClipAsync(clipPath, clipPath);
}

// The bridges and the shared loading view pointer are cleared before the views are unloaded, so
// nothing can reach a view through them afterwards. The event handlers removed at the end must
// match the ones added in OnInit.
void GameManager::OnDestroy() {
  SoundBridge::SetPlayer(nullptr);
  ScreenBridge::SetText(nullptr);
  ScreenBridge::SetViewShown(nullptr);
  ScreenBridge::SetShowView(nullptr);
  RewardedAds::SetProvider(nullptr);
  ModuleLoader::SetLoadingView(nullptr);
  // Null while the engine itself is being torn down; the views go with it then.
  if (UIManager* ui = UIManager::HasInstance() ? UIManager::instance() : nullptr) {
    ui->UnloadView(ViewConst::LoadingView);
    ui->UnloadView(ViewConst::ToastView);
  }
  eng::Log::Info("GameManager Destroy.");
  UIAudioClipPlayer::onAudioPlayEvent -= eng::Action<const std::string&>(ENG_METHOD(this, OnUIAudioPlay));
  UIAudioClipPlayer::onAudioLoadEvent -= eng::Action<const std::string&>(ENG_METHOD(this, OnUIAudioLoad));
}

}  // namespace Game::Framework
