/*
 * Drives the update panel: button presses become calls on the update manager, and the manager's
 * reports come back through UpdateCallback as texts, bars, buttons and calls to the login
 * listener. OnLoad binds the manager and starts the first check, so a view set later misses the
 * first texts. The handler takes the manager's single listener slot before it starts work there
 * and gives it up at the end states, on unload and on destruction. m_Updating covers only updates
 * started here, by HotUpdate or Retry.
 */
#include "framework/core/HotUpdateHandler.h"

#include "engine/core/App.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/core/HotUpdateManager.h"

namespace Game::Framework {

HotUpdateHandler::~HotUpdateHandler() { ClearManagerListener(); }

void HotUpdateHandler::Show(W w, bool shown) {
  if (m_UpdateView) m_UpdateView->SetShown(w, shown);
}
void HotUpdateHandler::Text(W w, const std::string& text) {
  if (m_UpdateView) m_UpdateView->SetText(w, text);
}
void HotUpdateHandler::Value(W w, float value) {
  if (m_UpdateView) m_UpdateView->SetValue(w, value);
}

// The stored pointer is only compared until it is known to be current, so a stale one does no
// harm. HasInstance is asked first because instance() could build a new manager.
HotUpdateManager* HotUpdateHandler::Manager() const {
  // The manager may be gone with the engine.
  if (!m_HotUpdateManager || !HotUpdateManager::HasInstance() || HotUpdateManager::instance() != m_HotUpdateManager)
    return nullptr;
  return m_HotUpdateManager;
}

// Empties the slot only while it still points here, so a listener that registered later keeps its
// place.
void HotUpdateHandler::ClearManagerListener() {
  if (auto* m = Manager(); m && m->m_listener == this) m->m_listener = nullptr;
}

// After this no report reaches the handler until CheckUpdate, HotUpdate or Retry registers it
// again.
void HotUpdateHandler::End() {
  ClearManagerListener();
  m_Updating = false;
  m_UpdateListener = nullptr;
}

std::string HotUpdateHandler::GetLocalVersion() const {
  auto* m = Manager();
  return m && m->localManifest() ? m->localManifest()->version : std::string();
}

void HotUpdateHandler::OnLoad() {
  m_HotUpdateManager = HotUpdateManager::instance();
  Value(W::fileProgress, 0);
  Value(W::byteProgress, 0);
  Text(W::info, "更新准备就绪");
  CheckUpdate();
}

void HotUpdateHandler::OnUnload() {
  ClearManagerListener();
  m_UpdateListener = nullptr;
}

void HotUpdateHandler::CheckUpdate() {
  if (m_Updating) {
    Text(W::info, "正在检查更新文件...");
    return;
  }
  auto* m = Manager();
  if (!m) return;
  Text(W::info, "开始检查更新文件");
  Show(W::fileProgress, false);
  // Registered before the check starts, since the manager drops a report when nobody listens.
  m->SetListener(this);
  m->CheckHotUpdate();
}

void HotUpdateHandler::HotUpdate() {
  auto* m = Manager();
  if (!m || m_Updating) {
    eng::Log::Warning("asset null or updating");
    return;
  }
  eng::Log::Info("start update");
  m->SetListener(this);
  failCount = 0;
  Show(W::btnUpdate, false);
  // Set before the call, because the manager can report UpdateFailed from inside HotUpdate when it
  // has no remote manifest. The callback clears the flag; setting it afterwards would leave it
  // true and block Retry.
  m_Updating = true;
  m->HotUpdate();
}

// Only UpdateFailed sets m_CanRetry and it is cleared here, so each reported failure allows one
// retry.
void HotUpdateHandler::Retry() {
  auto* m = Manager();
  if (m_Updating || !m_CanRetry || !m) return;
  Show(W::btnRetry, false);
  m_CanRetry = false;
  Text(W::info, "重新下载更新失败资源");
  m_Updating = true;
  m->SetListener(this);
  m->HotUpdate();
}

void HotUpdateHandler::Download() {
  if (onDownload) onDownload();
}

void HotUpdateHandler::Restart() {
  if (auto* app = eng::App::TryCurrent()) app->Quit();
}

void HotUpdateHandler::AllowLogin() {
  if (m_HotUpdateListener) m_HotUpdateListener->OnLoginAllowed();
}

void HotUpdateHandler::OnUpdateCallback(const AssetEventData& eventData) { UpdateCallback(eventData); }

void HotUpdateHandler::UpdateCallback(const AssetEventData& eventData) {
  auto remoteVersion = [this] {
    auto* m = Manager();
    return m && m->remoteManifest() ? m->remoteManifest()->version : std::string();
  };
  switch (eventData.eventType) {
    case AssetEvent::ErrorNoLocalManifest:
      Text(W::info, "没有本地更新文件, 跳过更新");
      End();
      AllowLogin();
      break;
    // A failed check does not lock the player out: the check button appears, and login is allowed
    // with the content at hand.
    case AssetEvent::ErrorDownloadManifest:
    case AssetEvent::ErrorParseManifest:
      Text(W::info, "下载更新文件失败.");
      Show(W::btnCheck, true);
      End();
      AllowLogin();
      break;
    case AssetEvent::AlreadyUpToDate:
      Text(W::info, "已经是最新版本");
      End();
      if (m_HotUpdateListener) m_HotUpdateListener->OnVersionUpToDate();
      break;
    case AssetEvent::NewVersionFound:
      Text(W::info, eng::Format("发现新版本{0}，请更新", remoteVersion()));
      eng::Log::Info(AssetEventName(eventData.eventType));
      Show(W::btnUpdate, true);
      Value(W::fileProgress, 0);
      Value(W::byteProgress, 0);
      break;
    case AssetEvent::UpdateFinished:
      Text(W::info, "更新完成,请重新启动。 ");
      Show(W::btnDownload, false);
      ClearManagerListener();
      m_UpdateListener = nullptr;
      if (m_HotUpdateListener) m_HotUpdateListener->OnVersionUpdateFinish();
      else eng::Log::Warning("content updated but no login screen listens");
      break;
    // The handler stays registered here. Clearing m_Updating and setting m_CanRetry is what lets
    // Retry pass its guard.
    case AssetEvent::UpdateFailed:
      Text(W::info, eng::Format("更新失败, {0}", eventData.message));
      Show(W::btnRetry, true);
      m_Updating = false;
      m_CanRetry = true;
      break;
    // Brings back the bar that CheckUpdate hid; 3 files done of 12 reads "3 / 12".
    case AssetEvent::UpdateProgression:
      Text(W::info, "正在下载更新文件");
      Show(W::fileProgress, true);
      Value(W::fileProgress, eventData.progress);
      Text(W::labelFile, std::to_string(eventData.currentFileCount) + " / " + std::to_string(eventData.totalFileCount));
      break;
    case AssetEvent::ErrorUpdating: Text(W::info, "资源更新错误: "); break;
    case AssetEvent::ErrorDecompress: Text(W::info, ""); break;
    case AssetEvent::StorageOlder: break;
    case AssetEvent::BiggerVersionFound:
      Text(W::info, eng::Format("发现新版本{0}，请下载新版本", remoteVersion()));
      Show(W::btnDownload, true);
      // Login stays closed while an update started here is running.
      if (!m_Updating) AllowLogin();
      break;
  }
}

// Handles only the outcomes that finish a check. Those break out of the switch to the cleanup
// below it, while any other event returns early and keeps the listener registered.
void HotUpdateHandler::CheckCallback(const AssetEventData& eventData) {
  eng::Log::Info("Code: " + AssetEventName(eventData.eventType));
  switch (eventData.eventType) {
    case AssetEvent::ErrorDownloadManifest:
    case AssetEvent::ErrorParseManifest:
      Text(W::info, "下载更新文件失败");
      Show(W::btnCheck, true);
      break;
    case AssetEvent::AlreadyUpToDate:
      Text(W::info, "已经是最新版本");
      if (m_HotUpdateListener) m_HotUpdateListener->OnVersionUpToDate();
      break;
    case AssetEvent::ErrorNoLocalManifest: Text(W::info, "没有本地更新文件"); break;
    default: return;
  }
  ClearManagerListener();
  m_Updating = false;
}

}  // namespace Game::Framework
