#pragma once
// The content update: compares the packaged version manifest with the content server's,
// then updates the signed content catalogue, reporting each step to one listener.
// A check or an update while one of the same kind runs is refused with a warning.
// The last good downloaded content is put in use (verified again) when a check starts, so
// a player without a network keeps it. Codes: 0 no readable local manifest; 1 remote manifest download failed; 2 remote
// manifest unreadable (not JSON, no members, version not dotted numbers); 11 a newer major
// version needs a new installation; 3 nothing to update; 7 once a second while content
// downloads; 6 the update failed (message: why), which may be retried; 11, 11, 5 at the
// end of a successful update.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/AssetEventData.h"
#include "framework/core/IAssetsManagerListener.h"
#include "framework/core/Manifest.h"
#include "framework/core/MonoSingleton.h"

#include "engine/assets/RemoteCatalogue.h"

namespace Game::Framework {

class HotUpdateManager : public MonoSingleton<HotUpdateManager> {
 public:
  HotUpdateManager();
  ~HotUpdateManager() override;

  // Not owned; the listener clears itself before it goes.
  IAssetsManagerListener* m_listener = nullptr;
  void SetListener(IAssetsManagerListener* listener) { m_listener = listener; }

  const std::optional<Manifest>& remoteManifest() const { return m_remoteManifest; }
  const std::optional<Manifest>& localManifest() const { return m_localManifest; }

  void CheckHotUpdate();
  eng::Routine WaitToCheckVersion();
  void OnVersionCheck();
  void HotUpdate();
  eng::Routine InitCatalog();

  bool checking() const { return m_Checking; }
  bool updating() const { return m_Updating; }

  // Negative when A is older, 0 when equal, positive when newer; parts compare as numbers;
  // A's parts beyond B's compare with 0, and B having more parts than A makes A older
  // ("1.2" against "1.2.0" is -1). Throws std::invalid_argument unless both are dotted numbers.
  static int CompareVersion(std::string_view versionA, std::string_view versionB);
  static std::optional<std::vector<long long>> ParseVersion(std::string_view version);

  // The catalogue's signing key (hex); empty: the settings' contentPublicKey.
  static inline std::string s_CataloguePublicKey;
  // The catalogue settings of an update from serverUrl: key, folder and limits.
  static eng::RemoteCatalogueSettings CatalogueSettings(const std::string& serverUrl);

 private:
  void Report(const AssetEventData& data);
  void ReportNew(AssetEvent code, const std::string& message = {});

  std::optional<Manifest> m_remoteManifest;
  std::optional<Manifest> m_localManifest;
  AssetEventData m_EventData;
  std::unique_ptr<eng::RemoteCatalogue> m_catalogue;
  // Callbacks held by others (the download's) test it before touching this manager.
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
  bool m_Checking = false;
  bool m_Updating = false;
};

}  // namespace Game::Framework
