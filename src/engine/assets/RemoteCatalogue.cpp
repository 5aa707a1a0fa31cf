/*
 * Keeps downloaded content in version folders and lets it override the packaged files.
 * CheckForUpdates fetches the signed index and lists in m_pending what neither the version in use
 * nor the package holds. DownloadUpdates then gathers kept files in a staging folder and fetches
 * the pending ones one by one; Switch renames that folder and points the active file at it, and
 * ApplyLocal sets the overrides. The download works from the members the check fills, so the check
 * comes first. Until the active file is rewritten, it names the old version.
 */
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
constexpr const char* kActive = "active";
constexpr const char* kVersions = "versions";
constexpr const char* kStaging = "staging";
constexpr long long kSignatureMaxBytes = 1024;

// A name from the index may only point inside the content folder.
bool SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  // A dot part is refused even where the path would end up inside the folder, as with
  // "a/../b.png".
  for (const auto& part : fs::path(name))
    if (part == ".." || part == ".") return false;
  return true;
}

std::string Trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  return s;
}

// The inner scope closes the stream before the rename, and the flush makes a write error show
// while the old target is still in place.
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

bool Matches(const std::string& path, const std::string& sha256) {
  return !path.empty() && Digest::Sha256OfFile(path) == sha256;
}

bool PackagedMatches(const CatalogueEntry& e) {
  for (const auto& root : AssetPaths::roots())
    if (Matches((fs::path(root) / e.name).string(), e.sha256)) return true;
  return false;
}

std::string Reason(const WebRequest& r) {
  return r.networkError() || !r.error().empty() ? r.error() : "HTTP " + std::to_string(r.status());
}
}  // namespace

RemoteCatalogue::RemoteCatalogue(RemoteCatalogueSettings settings) : m_settings(std::move(settings)) {
  if (m_settings.contentDir.empty()) m_settings.contentDir = (fs::path(LaunchOptions::DataDir()) / "content").string();
}

// The active file is read again on each call, so the result follows a Switch at once. A name with
// a slash is refused, as it must be one folder directly under versions. Empty means there is no
// usable downloaded version.
std::string RemoteCatalogue::ActiveVersionDir() const {
  auto name = AssetPaths::ReadFile((fs::path(m_settings.contentDir) / kActive).string());
  if (!name) return {};
  std::string version = Trim(*name);
  if (!SafeName(version) || version.find('/') != std::string::npos) return {};
  fs::path dir = fs::path(m_settings.contentDir) / kVersions / version;
  std::error_code ec;
  return fs::is_directory(dir, ec) ? dir.string() : std::string();
}

std::string RemoteCatalogue::StagingDir() const { return (fs::path(m_settings.contentDir) / kStaging).string(); }

std::string RemoteCatalogue::FilePath(const std::string& name) const {
  std::string dir = ActiveVersionDir();
  return dir.empty() ? std::string() : (fs::path(dir) / name).string();
}

bool RemoteCatalogue::ParseIndex(const std::string& index, const std::string& signatureHex,
                                 std::vector<CatalogueEntry>& out, std::string& error) const {
  out.clear();
  auto key = Digest::FromHex(m_settings.publicKeyHex);
  auto signature = Digest::FromHex(Trim(signatureHex));
  // The signature covers the raw bytes of the index, so it is checked before parsing. The text has
  // to be stored unchanged: writing out the parsed JSON instead could alter it and make the check
  // in ApplyLocal fail.
  if (!key || !signature || !Digest::VerifyEd25519(*key, index, *signature)) {
    error = "catalogue index signature does not verify";
    return false;
  }
  try {
    auto json = nlohmann::json::parse(index);
    for (const auto& f : json.at("files")) {
      CatalogueEntry e{f.at("name").get<std::string>(), f.at("size").get<long long>(),
                       f.at("sha256").get<std::string>()};
      // One refused entry does not fail the index. Negative sizes are dropped here too, so the
      // sums in DownloadSize can't shrink.
      if (!SafeName(e.name) || e.size < 0) {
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

// Clears the overrides first, so each early return leaves the packaged files in use. Returns how
// many overrides were set.
int RemoteCatalogue::ApplyLocal() {
  AssetPaths::ClearOverrides();
  std::string dir = ActiveVersionDir();
  if (dir.empty()) return 0;
  auto index = AssetPaths::ReadFile((fs::path(dir) / kIndex).string());
  auto signature = AssetPaths::ReadFile((fs::path(dir) / kSignature).string());
  std::vector<CatalogueEntry> entries;
  // Logged when either file can't be read, since ParseIndex is then not called; a failing
  // ParseIndex puts its own reason here.
  std::string error = "catalogue index missing";
  if (!index || !signature || !ParseIndex(*index, *signature, entries, error)) {
    Log::Warning("stored " + error + "; the packaged content is used");
    return 0;
  }
  int used = 0;
  for (const auto& e : entries) {
    std::string path = (fs::path(dir) / e.name).string();
    // An absent file is normal: those the package already matches are neither staged nor
    // downloaded.
    if (!fs::exists(path)) continue;
    if (!Matches(path, e.sha256)) {
      Log::WarningF("downloaded \"{0}\" fails its digest and is not used", e.name);
      continue;
    }
    AssetPaths::SetOverride(e.name, path);
    ++used;
  }
  return used;
}

// Fetches the index, then its signature. The callbacks use this object directly, so the catalogue
// has to outlive both requests.
std::shared_ptr<CatalogueOperation> RemoteCatalogue::CheckForUpdates(
    std::function<void(const CatalogueOperation&)> onDone) {
  auto op = std::make_shared<CatalogueOperation>();
  op->m_onDone = std::move(onDone);
  auto fail = [this, op](const WebRequest& r) {
    m_pending.clear();
    op->Finish(false, "catalogue index unavailable from " + r.url() + ": " + Reason(r));
  };
  WebOptions indexLimits = m_settings.limits;
  indexLimits.maxBytes = m_settings.indexMaxBytes;
  WebOptions signatureLimits = m_settings.limits;
  signatureLimits.maxBytes = kSignatureMaxBytes;
  WebClient::Instance().Get(
      m_settings.serverUrl + "/" + kIndex,
      [this, op, fail, signatureLimits](const WebRequest& index) {
        if (index.networkError() || index.status() != 200) return fail(index);
        std::string indexBody = index.body();
        op->m_progress = 0.5f;
        WebClient::Instance().Get(
            m_settings.serverUrl + "/" + kSignature,
            [this, op, fail, indexBody](const WebRequest& sig) {
              if (sig.networkError() || sig.status() != 200) return fail(sig);
              std::vector<CatalogueEntry> entries;
              std::string error;
              m_pending.clear();
              if (!ParseIndex(indexBody, sig.body(), entries, error)) return op->Finish(false, error);
              m_remoteIndex = indexBody;
              m_remoteSignature = sig.body();
              m_remoteEntries = entries;
              for (const auto& e : entries)
                if (!Matches(FilePath(e.name), e.sha256) && !PackagedMatches(e)) m_pending.push_back(e);
              op->Finish(true);
            },
            signatureLimits);
      },
      indexLimits);
  return op;
}

long long RemoteCatalogue::DownloadSize() const {
  long long total = 0;
  for (const auto& e : m_pending) total += e.size;
  return total;
}

// On an early failure, or with nothing to fetch, onDone runs before this returns.
std::shared_ptr<CatalogueOperation> RemoteCatalogue::DownloadUpdates(
    std::function<void(const CatalogueOperation&)> onDone) {
  auto op = std::make_shared<CatalogueOperation>();
  op->m_onDone = std::move(onDone);
  std::string error;
  if (m_remoteIndex.empty()) {
    op->Finish(false, "nothing checked");
  } else if (!Stage(error)) {
    op->Finish(false, error);
  } else {
    DownloadNext(op, 0, 0);
  }
  return op;
}

// A fresh staging folder holding the files of the version in use that the new one keeps.
bool RemoteCatalogue::Stage(std::string& error) {
  std::error_code ec;
  fs::path staging = StagingDir();
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);
  if (ec) {
    error = "cannot make " + staging.string() + ": " + ec.message();
    return false;
  }
  for (const auto& e : m_remoteEntries) {
    std::string current = FilePath(e.name);
    // Packaged files are left out, as they need no override. Without an active version, current is
    // empty and nothing is staged.
    if (PackagedMatches(e) || !Matches(current, e.sha256)) continue;
    fs::path target = staging / e.name;
    fs::create_directories(target.parent_path(), ec);
    // A hard link takes no extra space for the data and keeps it when Switch deletes the old
    // folder. The copy is the fallback, for instance where the file system has no links.
    fs::create_hard_link(current, target, ec);
    if (ec) fs::copy_file(current, target, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error = "cannot stage " + e.name + ": " + ec.message();
      return false;
    }
  }
  return true;
}

// Handles one file and is called again with i + 1 from the completion callback, so downloads run
// one at a time and reaching the size of m_pending means all are in place. As i is a position in
// m_pending, that list has to keep its order until then.
void RemoteCatalogue::DownloadNext(std::shared_ptr<CatalogueOperation> op, size_t i, long long doneBytes) {
  op->m_filesDone = static_cast<int>(i);
  if (i == m_pending.size()) {
    std::string error;
    if (!Switch(error)) {
      std::error_code ec;
      fs::remove_all(StagingDir(), ec);
      return op->Finish(false, error);
    }
    // Switch has removed the older version folders, so the overrides must move to the new one
    // before onDone runs.
    ApplyLocal();
    m_pending.clear();
    return op->Finish(true);
  }
  const CatalogueEntry e = m_pending[i];
  // At least 1, as the progress divides by it and a list of empty files would give 0.
  long long total = std::max(1LL, DownloadSize());
  DownloadOptions options;
  options.sha256 = e.sha256;
  options.web = m_settings.limits;
  // An empty file still needs a limit: 0 means none.
  options.web.maxBytes = std::max(1LL, e.size);
  WebClient::Instance().Download(
      m_settings.serverUrl + "/" + e.name, (fs::path(StagingDir()) / e.name).string(),
      [this, op, i, doneBytes, e](const WebRequest& r) {
        if (!r.fileWritten()) {
          std::string why = Reason(r);
          Log::WarningF("content update stopped at \"{0}\": {1}; the version in use stays", e.name, why);
          std::error_code ec;
          fs::remove_all(StagingDir(), ec);
          return op->Finish(false, e.name + ": " + why);
        }
        DownloadNext(op, i + 1, doneBytes + e.size);
      },
      [op, doneBytes, e, total](float p) {
        // Weighted by bytes: with files of 300 and 100 bytes, half of the second gives (300 + 0.5
        // * 100) / 400 = 0.875.
        op->m_progress = static_cast<float>(static_cast<double>(doneBytes) + p * static_cast<double>(e.size)) /
                         static_cast<float>(total);
      },
      options);
}

// Staging becomes a version folder, then "active" names it in one rename; older versions go.
bool RemoteCatalogue::Switch(std::string& error) {
  fs::path staging = StagingDir();
  if (!WriteAtomically(staging / kIndex, m_remoteIndex) || !WriteAtomically(staging / kSignature, m_remoteSignature)) {
    error = "cannot store the catalogue index in " + staging.string();
    return false;
  }
  // Named after the index's digest, so equal indexes give equal names. If that folder is in use,
  // "b" is added below; applying the same index once more finds the "b" folder active and goes
  // back to the plain name.
  std::string name = "v" + Digest::Sha256Hex(m_remoteIndex).substr(0, 16);
  fs::path versions = fs::path(m_settings.contentDir) / kVersions;
  fs::path target = versions / name;
  std::string previous = ActiveVersionDir();
  std::error_code ec;
  fs::create_directories(versions, ec);
  if (fs::path(previous) == target) {
    // The same index again: the version in use must not be pulled from under the overrides.
    name += "b";
    target = versions / name;
  }
  fs::remove_all(target, ec);
  fs::rename(staging, target, ec);
  // This write is the moment of change: a failure up to here leaves the active file naming the
  // previous version, which is why older folders are deleted only afterwards.
  if (ec || !WriteAtomically(fs::path(m_settings.contentDir) / kActive, name)) {
    error = "cannot switch to the new content in " + target.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  for (const auto& entry : fs::directory_iterator(versions, ec))
    if (entry.path() != target) fs::remove_all(entry.path(), ec);
  return true;
}

}  // namespace eng
