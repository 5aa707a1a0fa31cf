#pragma once
// The content update's catalogue: a signed index of content files on the content server
// ("catalog.json", its Ed25519 signature in hex in "catalog.sig", one SHA-256 and size per
// file). Each downloaded version lives whole in a folder of its own beside the file
// "active", which names the version in use. An update assembles the new version in a
// staging folder (changed files downloaded and verified, unchanged ones taken from the
// version in use) and then switches "active" in one rename, so a failure anywhere keeps
// the last good version whole. At start the active version's files are verified again and
// win over the packaged copies; a file that fails its digest is never used.
// Main thread only; the catalogue must outlive the operations it starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/CatalogueOperation.h"
#include "engine/web/WebOptions.h"

namespace eng {

struct RemoteCatalogueSettings {
  std::string serverUrl;     // content server address, without a trailing "/"
  std::string publicKeyHex;  // Ed25519 public key, 64 hex digits
  std::string contentDir;    // empty: <data-dir>/content
  // Every transfer's time and speed limits; a file may not exceed the size its index entry
  // declares, the index itself not indexMaxBytes.
  WebOptions limits{10, 1024, 20, 600, 0};
  long long indexMaxBytes = 1 << 20;
};

struct CatalogueEntry {
  std::string name;  // relative file name under the content roots ("ConfigData/item.json")
  long long size = 0;
  std::string sha256;
};

class RemoteCatalogue {
 public:
  explicit RemoteCatalogue(RemoteCatalogueSettings settings);

  // Puts the active version's verified files in front of the packaged ones; returns how many.
  int ApplyLocal();
  // Fetches and verifies the remote index and lists the files that differ from what is here.
  std::shared_ptr<CatalogueOperation> CheckForUpdates(std::function<void(const CatalogueOperation&)> onDone = {});
  const std::vector<CatalogueEntry>& pendingFiles() const { return m_pending; }
  long long DownloadSize() const;
  // Downloads the pending files into staging, then switches to the new version and applies it.
  std::shared_ptr<CatalogueOperation> DownloadUpdates(std::function<void(const CatalogueOperation&)> onDone = {});

  const std::string& contentDir() const { return m_settings.contentDir; }
  // The file of the version in use (which may not hold it: packaged copies are not stored).
  std::string FilePath(const std::string& name) const;
  // The folder of the version in use; empty when none was downloaded.
  std::string ActiveVersionDir() const;
  // Reads a signed index into out; false (with the reason) when it is not genuine or malformed.
  bool ParseIndex(const std::string& index, const std::string& signatureHex, std::vector<CatalogueEntry>& out,
                  std::string& error) const;

 private:
  void DownloadNext(std::shared_ptr<CatalogueOperation> op, size_t i, long long doneBytes);
  bool Stage(std::string& error);
  bool Switch(std::string& error);
  std::string StagingDir() const;

  RemoteCatalogueSettings m_settings;
  std::string m_remoteIndex, m_remoteSignature;
  std::vector<CatalogueEntry> m_remoteEntries;
  std::vector<CatalogueEntry> m_pending;
};

}  // namespace eng
