#pragma once
// The content update's catalogue: a signed index of content files on the content server
// ("catalog.json", its Ed25519 signature in hex in "catalog.sig", one SHA-256 per file).
// Changed files download into the content folder (temporary file, digest check, rename);
// once the whole set is there the index is stored beside them and every file whose digest
// matches wins over the packaged copy. A file that fails its digest is never used.
// Main thread only; the catalogue must outlive the operations it starts.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/CatalogueOperation.h"

namespace eng {

struct RemoteCatalogueSettings {
  std::string serverUrl;     // content server address, without a trailing "/"
  std::string publicKeyHex;  // Ed25519 public key, 64 hex digits
  std::string contentDir;    // empty: <data-dir>/content
};

struct CatalogueEntry {
  std::string name;  // relative file name under the content roots ("ConfigData/item.json")
  long long size = 0;
  std::string sha256;
};

class RemoteCatalogue {
 public:
  explicit RemoteCatalogue(RemoteCatalogueSettings settings);

  // Puts the stored index's verified files in front of the packaged ones; returns how many.
  int ApplyLocal();
  // Fetches and verifies the remote index and lists the files that differ from what is here.
  std::shared_ptr<CatalogueOperation> CheckForUpdates(std::function<void(const CatalogueOperation&)> onDone = {});
  const std::vector<CatalogueEntry>& pendingFiles() const { return m_pending; }
  long long DownloadSize() const;
  // Downloads the pending files, then stores and applies the new index.
  std::shared_ptr<CatalogueOperation> DownloadUpdates(std::function<void(const CatalogueOperation&)> onDone = {});

  const std::string& contentDir() const { return m_settings.contentDir; }
  std::string FilePath(const std::string& name) const;
  // Reads a signed index into out; false (with the reason) when it is not genuine or malformed.
  bool ParseIndex(const std::string& index, const std::string& signatureHex, std::vector<CatalogueEntry>& out,
                  std::string& error) const;

 private:
  void DownloadNext(std::shared_ptr<CatalogueOperation> op, size_t i, long long doneBytes);
  bool StoreIndex(std::string& error);

  RemoteCatalogueSettings m_settings;
  std::string m_remoteIndex, m_remoteSignature;
  std::vector<CatalogueEntry> m_pending;
};

}  // namespace eng
