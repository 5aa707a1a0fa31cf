#pragma once
// Reads the packaged and the persistent version manifests (under the platform folder).
#include <optional>
#include <string>

#include "framework/core/Manifest.h"

namespace Game::Framework {

class VersionHandler {
 public:
  VersionHandler();

  // The file's UTF-8 text; empty when it cannot be read.
  static std::string GetStreamingText(const std::string& filename);
  static int CompareVersion(const std::string& versionA, const std::string& versionB);
  // Deletes the content folder (downloads and saved manifests) and nothing else: the stored
  // preferences beside it stay.
  static void ClearPersistentAssets();

  std::optional<Manifest> m_persistentManifest;
  std::optional<Manifest> m_streamingManifest;
  std::optional<Manifest> m_localManifest;
};

}  // namespace Game::Framework
