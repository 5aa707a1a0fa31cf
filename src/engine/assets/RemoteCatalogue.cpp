#include "engine/assets/RemoteCatalogue.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetPaths.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/web/Digest.h"
#include "engine/web/WebClient.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr const char* kIndex = "catalog.json";
constexpr const char* kSignature = "catalog.sig";

// A name from the index may only point inside the content folder.
bool SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  for (const auto& part : fs::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

bool WriteAtomically(const fs::path& target, const std::string& bytes) {
  fs::path temp = target;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!(out << bytes) || !out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  return !ec;
}
}  // namespace

RemoteCatalogue::RemoteCatalogue(RemoteCatalogueSettings settings) : m_settings(std::move(settings)) {
  if (m_settings.contentDir.empty()) m_settings.contentDir = (fs::path(LaunchOptions::DataDir()) / "content").string();
}

std::string RemoteCatalogue::FilePath(const std::string& name) const {
  return (fs::path(m_settings.contentDir) / "catalog" / name).string();
}

bool RemoteCatalogue::ParseIndex(const std::string& index, const std::string& signatureHex,
                                 std::vector<CatalogueEntry>& out, std::string& error) const {
  out.clear();
  auto key = Digest::FromHex(m_settings.publicKeyHex);
  auto signature = Digest::FromHex(Trim(signatureHex));
  if (!key || !signature || !Digest::VerifyEd25519(*key, index, *signature)) {
    error = "catalogue index signature does not verify";
    return false;
  }
  try {
    auto json = nlohmann::json::parse(index);
    for (const auto& f : json.at("files")) {
      CatalogueEntry e{f.at("name").get<std::string>(), f.at("size").get<long long>(), f.at("sha256").get<std::string>()};
      if (!SafeName(e.name)) {
        Log::WarningF("catalogue entry \"{0}\" refused: it points outside the content folder", e.name);
        continue;
      }
      out.push_back(std::move(e));
    }
  } catch (const std::exception& e) {
    error = std::string("catalogue index unreadable: ") + e.what();
    out.clear();
    return false;
  }
  return true;
}

int RemoteCatalogue::ApplyLocal() {
  AssetPaths::ClearOverrides();
  fs::path dir(m_settings.contentDir);
  auto index = AssetPaths::ReadFile((dir / kIndex).string());
  auto signature = AssetPaths::ReadFile((dir / kSignature).string());
  if (!index || !signature) return 0;
  std::vector<CatalogueEntry> entries;
  std::string error;
  if (!ParseIndex(*index, *signature, entries, error)) {
    Log::Warning("stored " + error + "; the packaged content is used");
    return 0;
  }
  int used = 0;
  for (const auto& e : entries) {
    std::string path = FilePath(e.name);
    if (!fs::exists(path)) continue;
    if (Digest::Sha256OfFile(path) != e.sha256) {
      Log::WarningF("downloaded \"{0}\" fails its digest and is not used", e.name);
      continue;
    }
    AssetPaths::SetOverride(e.name, path);
    ++used;
  }
  return used;
}

std::shared_ptr<CatalogueOperation> RemoteCatalogue::CheckForUpdates(
    std::function<void(const CatalogueOperation&)> onDone) {
  auto op = std::make_shared<CatalogueOperation>();
  op->m_onDone = std::move(onDone);
  auto fail = [this, op](const WebRequest& r) {
    m_pending.clear();
    op->Finish(false, "catalogue index unavailable from " + r.url() + ": " +
                          (r.networkError() ? r.error() : "HTTP " + std::to_string(r.status())));
  };
  WebClient::Instance().Get(m_settings.serverUrl + "/" + kIndex, [this, op, fail](const WebRequest& index) {
    if (index.networkError() || index.status() != 200) return fail(index);
    std::string indexBody = index.body();
    op->m_progress = 0.5f;
    WebClient::Instance().Get(m_settings.serverUrl + "/" + kSignature,
                              [this, op, fail, indexBody](const WebRequest& sig) {
      if (sig.networkError() || sig.status() != 200) return fail(sig);
      std::vector<CatalogueEntry> entries;
      std::string error;
      m_pending.clear();
      if (!ParseIndex(indexBody, sig.body(), entries, error)) return op->Finish(false, error);
      m_remoteIndex = indexBody;
      m_remoteSignature = sig.body();
      for (const auto& e : entries) {
        if (Digest::Sha256OfFile(FilePath(e.name)) == e.sha256) continue;
        bool packaged = false;
        for (const auto& root : AssetPaths::roots())
          if (Digest::Sha256OfFile((fs::path(root) / e.name).string()) == e.sha256) packaged = true;
        if (!packaged) m_pending.push_back(e);
      }
      op->Finish(true);
    });
  });
  return op;
}

long long RemoteCatalogue::DownloadSize() const {
  long long total = 0;
  for (const auto& e : m_pending) total += e.size;
  return total;
}

std::shared_ptr<CatalogueOperation> RemoteCatalogue::DownloadUpdates(
    std::function<void(const CatalogueOperation&)> onDone) {
  auto op = std::make_shared<CatalogueOperation>();
  op->m_onDone = std::move(onDone);
  DownloadNext(op, 0, 0);
  return op;
}

void RemoteCatalogue::DownloadNext(std::shared_ptr<CatalogueOperation> op, size_t i, long long doneBytes) {
  op->m_filesDone = static_cast<int>(i);
  if (i == m_pending.size()) {
    std::string error;
    if (m_remoteIndex.empty() || !StoreIndex(error)) return op->Finish(false, error.empty() ? "nothing checked" : error);
    ApplyLocal();
    m_pending.clear();
    return op->Finish(true);
  }
  const CatalogueEntry e = m_pending[i];
  long long total = std::max(1LL, DownloadSize());
  DownloadOptions options;
  options.sha256 = e.sha256;
  WebClient::Instance().Download(
      m_settings.serverUrl + "/" + e.name, FilePath(e.name),
      [this, op, i, doneBytes, e](const WebRequest& r) {
        if (!r.fileWritten()) {
          Log::WarningF("content file \"{0}\" not updated: {1}", e.name, r.error());
          // Files already replaced are checked against the index still in use.
          ApplyLocal();
          return op->Finish(false, r.error());
        }
        DownloadNext(op, i + 1, doneBytes + e.size);
      },
      [op, doneBytes, e, total](float p) {
        op->m_progress = static_cast<float>(static_cast<double>(doneBytes) + p * static_cast<double>(e.size)) /
                         static_cast<float>(total);
      },
      options);
}

bool RemoteCatalogue::StoreIndex(std::string& error) {
  fs::path dir(m_settings.contentDir);
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The signature goes last: a torn pair fails verification and falls back to the packaged copy.
  if (!WriteAtomically(dir / kIndex, m_remoteIndex) || !WriteAtomically(dir / kSignature, m_remoteSignature)) {
    error = "cannot store the catalogue index in " + dir.string();
    return false;
  }
  return true;
}

}  // namespace eng
