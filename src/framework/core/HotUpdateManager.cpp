/*
 * Runs the content update in two stages that share m_catalogue. CheckHotUpdate puts earlier
 * downloads in use, reads the packaged manifest and fetches the server's, and OnVersionCheck then
 * compares the two. Unless the server has a newer major version or an older version, the check
 * goes straight on to InitCatalog, which downloads the pending files; HotUpdate enters the same
 * routine with the remote manifest the last check left. m_Checking and m_Updating guard the stages
 * separately, and outcomes go to the one listener.
 */
#include "framework/core/HotUpdateManager.h"

#include <charconv>
#include <climits>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/RemoteCatalogue.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "framework/core/AppSettings.h"
#include "framework/core/HttpClient.h"
#include "framework/core/PathUtility.h"
#include "framework/core/ResManager.h"

namespace Game::Framework {

namespace fs = std::filesystem;

std::string AssetEventName(AssetEvent e) {
  switch (e) {
    case AssetEvent::ErrorNoLocalManifest: return "ErrorNoLocalManifest";
    case AssetEvent::ErrorDownloadManifest: return "ErrorDownloadManifest";
    case AssetEvent::ErrorParseManifest: return "ErrorParseManifest";
    case AssetEvent::AlreadyUpToDate: return "AlreadyUpToDate";
    case AssetEvent::NewVersionFound: return "NewVersionFound";
    case AssetEvent::UpdateFinished: return "UpdateFinished";
    case AssetEvent::UpdateFailed: return "UpdateFailed";
    case AssetEvent::UpdateProgression: return "UpdateProgression";
    case AssetEvent::ErrorUpdating: return "ErrorUpdating";
    case AssetEvent::ErrorDecompress: return "ErrorDecompress";
    case AssetEvent::StorageOlder: return "StorageOlder";
    case AssetEvent::BiggerVersionFound: return "BiggerVersionFound";
  }
  // Reached by a value that matches no case, which is then shown as its number.
  return std::to_string(static_cast<int>(e));
}

HotUpdateManager::HotUpdateManager() = default;
HotUpdateManager::~HotUpdateManager() = default;

// Gives the parts as numbers, or nothing if any part is bad: "1.10.3" gives 1, 10, 3, while "",
// "1..2", "1.2." and "1.2b" are refused. A successful result holds at least one part, which
// OnVersionCheck relies on when it takes the front.
std::optional<std::vector<long long>> HotUpdateManager::ParseVersion(std::string_view version) {
  std::vector<long long> parts;
  size_t start = 0;
  while (true) {
    size_t dot = version.find('.', start);
    std::string_view part = version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    long long value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first non-digit without an error, so the end pointer must be checked
    // to refuse "2b". A number too large for long long is caught through ec.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

// The first differing part decides, so "1.10" against "1.9" gives 1. The order of the arguments
// matters: "1.2.0" against "1.2" gives 0, but the other way round gives -1.
int HotUpdateManager::CompareVersion(std::string_view versionA, std::string_view versionB) {
  auto a = ParseVersion(versionA);
  auto b = ParseVersion(versionB);
  if (!a || !b) throw std::invalid_argument("version is not dotted numbers");
  for (size_t i = 0; i < a->size(); ++i) {
    long long pb = i < b->size() ? (*b)[i] : 0;
    long long d = (*a)[i] - pb;
    // Parts are never negative, so the subtraction cannot overflow. The clamp keeps the sign where
    // a plain cast could lose it: a difference of 4294967296 would become 0.
    if (d != 0) return static_cast<int>(std::clamp<long long>(d, INT_MIN, INT_MAX));
  }
  return b->size() > a->size() ? -1 : 0;
}

void HotUpdateManager::Report(const AssetEventData& data) {
  if (m_listener) m_listener->OnUpdateCallback(data);
}

// Starts from fresh event data, so no progress or file counts from an update in m_EventData travel
// with the report.
void HotUpdateManager::ReportNew(AssetEvent code, const std::string& message) {
  AssetEventData data;
  data.eventType = code;
  data.message = message;
  Report(data);
}

eng::RemoteCatalogueSettings HotUpdateManager::CatalogueSettings(const std::string& serverUrl) {
  const AppSettings& app = AppSettings::Current();
  eng::RemoteCatalogueSettings settings;
  settings.serverUrl = serverUrl;
  // A key set in the static member takes precedence over the one in the settings.
  settings.publicKeyHex = s_CataloguePublicKey.empty() ? app.contentPublicKey : s_CataloguePublicKey;
  settings.contentDir = PathUtility::GetPersistentPath();
  settings.limits.lowSpeedBytes = app.contentLowSpeedBytes;
  settings.limits.lowSpeedTimeSeconds = app.contentLowSpeedSeconds;
  settings.limits.totalTimeoutSeconds = app.contentTimeoutSeconds;
  settings.indexMaxBytes = app.contentIndexMaxBytes;
  return settings;
}

void HotUpdateManager::CheckHotUpdate() {
  if (m_Checking) {
    eng::Log::Warning("check already running");
    return;
  }
  m_Checking = true;
  // Whatever the check finds, even no network, the player keeps the content last downloaded.
  if (!m_Updating) {
    // Done only while no update runs, because InitCatalog keeps using m_catalogue across its waits
    // and replacing it would destroy the object under that routine.
    m_catalogue = std::make_unique<eng::RemoteCatalogue>(CatalogueSettings({}));
    int used = m_catalogue->ApplyLocal();
    if (used > 0) eng::Log::InfoF("{0} downloaded content files in use", used);
  }
  StartCoroutine(WaitToCheckVersion());
}

eng::Routine HotUpdateManager::WaitToCheckVersion() {
  auto load = ResManager::instance()->LoadAsync<std::string>(PathUtility::GetVersionFileName());
  co_await load;
  auto text = load->result();
  ResManager::instance()->Release(std::static_pointer_cast<eng::AssetHandle>(load));
  std::string error;
  m_localManifest = text ? Manifest::Parse(*text, &error) : std::nullopt;
  if (!m_localManifest) {
    eng::Log::Warning("local version manifest unreadable: " + (text ? error : std::string("missing")));
    // Cleared before the report, so a listener may start another check from inside its callback.
    m_Checking = false;
    ReportNew(AssetEvent::ErrorNoLocalManifest);
    co_return;
  }
  std::string url =
      m_localManifest->packageUrl + "/" + PathUtility::GetAssetPlatformRoot() + "/" + PathUtility::GetVersionFileName();
  eng::Log::Warning(url);
  std::string file = PathUtility::Combine(PathUtility::GetPersistentPath(), PathUtility::GetVersionFileName());
  // The download runs on HttpHandler's own object and can outlast this manager. The weak pointer
  // expires with m_alive, so a late callback returns before it touches a member.
  std::weak_ptr<int> alive = m_alive;
  eng::RemoteCatalogueSettings limits = CatalogueSettings({});
  HttpRequest request;
  request.url = url;
  request.options = limits.limits;
  // The size limit for the catalogue index also caps the downloaded manifest.
  request.options.maxBytes = limits.indexMaxBytes;
  // Progress below 1 is ignored. HttpHandler holds a running transfer at 0.99 or less and sends 1
  // only once the file is written, so OnVersionCheck can read it at once.
  HttpClient::Download(request, file, [this, alive](const std::string& err, float progress) {
    if (alive.expired()) return;
    if (!err.empty()) {
      m_Checking = false;
      ReportNew(AssetEvent::ErrorDownloadManifest, err);
    } else if (progress >= 1.0f) {
      m_Checking = false;
      OnVersionCheck();
    }
  });
}

// With 1.4.0 installed, a server at 2.0.0 reports BiggerVersionFound, while 1.5.0 starts
// InitCatalog. An equal 1.4.0 starts it too, since the catalogue decides whether files are
// pending. A server at 1.3.0 reports AlreadyUpToDate.
void HotUpdateManager::OnVersionCheck() {
  std::string file = PathUtility::Combine(PathUtility::GetPersistentPath(), PathUtility::GetVersionFileName());
  std::string error = "no saved manifest";
  // Dropped first, so that after a failed read HotUpdate finds no manifest and reports a failure
  // instead of using the previous one.
  m_remoteManifest.reset();
  if (auto text = eng::AssetPaths::ReadFile(file)) m_remoteManifest = Manifest::Parse(*text, &error);
  if (!m_remoteManifest || !m_localManifest) {
    eng::Log::Warning("remote version manifest unreadable: " + error);
    ReportNew(AssetEvent::ErrorParseManifest, error);
    return;
  }
  eng::Log::InfoF("localVersion: {0},remoteVersion: {1}", m_localManifest->version, m_remoteManifest->version);
  // Dereferencing the result requires both manifest versions to be dotted numbers.
  long long localMajor = ParseVersion(m_localManifest->version)->front();
  long long remoteMajor = ParseVersion(m_remoteManifest->version)->front();
  if (localMajor < remoteMajor) {
    ReportNew(AssetEvent::BiggerVersionFound);
  } else if (CompareVersion(m_localManifest->version, m_remoteManifest->version) <= 0) {
    if (m_Updating) {
      eng::Log::Warning("update already running");
      return;
    }
    m_Updating = true;
    StartCoroutine(InitCatalog());
  } else {
    ReportNew(AssetEvent::AlreadyUpToDate);
  }
}

// Does no version comparison of its own; it needs a check to have stored the remote manifest.
void HotUpdateManager::HotUpdate() {
  if (m_Updating) {
    eng::Log::Warning("update already running");
    return;
  }
  if (!m_remoteManifest) {
    ReportNew(AssetEvent::UpdateFailed, "更新文件清单下载失败");
    return;
  }
  m_Updating = true;
  StartCoroutine(InitCatalog());
}

eng::Routine HotUpdateManager::InitCatalog() {
  // Clears m_Updating before reporting, so the listener can call HotUpdate again from its
  // callback, and resets the event data so that old counts are not sent with the failure.
  auto fail = [this](const std::string& why) {
    m_Updating = false;
    eng::Log::Warning("content update failed: " + why);
    m_EventData = AssetEventData{};
    m_EventData.eventType = AssetEvent::UpdateFailed;
    m_EventData.message = why;
    Report(m_EventData);
  };
  eng::Log::Info("initialising the content catalogue");
  // The catalogue made by the check had no server address, so a new one is built from the remote
  // manifest, and the local content is applied to it again.
  m_catalogue = std::make_unique<eng::RemoteCatalogue>(
      CatalogueSettings(m_remoteManifest->packageUrl + "/" + PathUtility::GetAssetPlatformRoot()));
  m_catalogue->ApplyLocal();

  eng::Log::Info("【检查是否需要更新】");
  auto check = m_catalogue->CheckForUpdates();
  co_await check;
  if (!check->ok()) {
    fail(check->error());
    co_return;
  }
  // Pending files count as one catalogue however many there are, so this is 0 or 1.
  int catalogues = m_catalogue->pendingFiles().empty() ? 0 : 1;
  eng::Log::InfoF("【需要更新 Catalog 数量:{0}】", catalogues);
  if (catalogues == 0) {
    eng::Log::Info("无需更新");
    m_Updating = false;
    m_EventData = AssetEventData{};
    m_EventData.eventType = AssetEvent::AlreadyUpToDate;
    m_EventData.progress = 1;
    Report(m_EventData);
    co_return;
  }
  eng::Log::Info("【需要更新Catalog : catalog】");
  eng::Log::Warning("【开始更新 locator key : catalog】");
  long long size = m_catalogue->DownloadSize();
  if (size > 0) {
    eng::Log::InfoF("【 更新 资源文件 : {0}】", size);
    m_EventData = AssetEventData{};
    m_EventData.totalFileCount = static_cast<int32_t>(m_catalogue->pendingFiles().size());
    auto download = m_catalogue->DownloadUpdates();
    // Reports first and then waits, so the first progress goes out at once and the end is noticed
    // up to a second late. The finished state is reported after the loop.
    while (!download->IsDone()) {
      m_EventData.eventType = AssetEvent::UpdateProgression;
      m_EventData.progress = download->progress();
      m_EventData.currentFileCount = download->filesDone();
      Report(m_EventData);
      co_await eng::WaitForSeconds{1.0f};
    }
    if (!download->ok()) {
      fail(download->error());
      co_return;
    }
    eng::Log::Info("【 资源更新结束 】");
  }
  // Cleared before the closing reports, so updating() is already false when the listener hears of
  // them.
  m_Updating = false;
  m_EventData.eventType = AssetEvent::UpdateCache;
  m_EventData.progress = 1;
  m_EventData.currentFileCount = m_EventData.totalFileCount;
  Report(m_EventData);
  eng::Log::Info(" 【更新Catalog结束】");
  m_EventData.eventType = AssetEvent::UpdateCache;
  Report(m_EventData);
  // Must be the last report, because HotUpdateHandler leaves the listener slot when it receives
  // it.
  m_EventData.eventType = AssetEvent::UpdateFinished;
  Report(m_EventData);
}

}  // namespace Game::Framework
