/*
 * Reads the packaged manifest first and the saved one only if that parsed, so without a packaged
 * manifest neither is set. Clearing deletes files on disk and leaves manifests already in memory
 * as they are.
 */
#include "framework/core/VersionHandler.h"

#include <filesystem>

#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "framework/core/HotUpdateManager.h"
#include "framework/core/PathUtility.h"

namespace Game::Framework {

namespace fs = std::filesystem;

VersionHandler::VersionHandler() {
  std::string streaming = PathUtility::GetStreamingVersionPath();
  std::string text = GetStreamingText(streaming);
  // An unreadable file arrives as empty text and ends in the same error as one that does not
  // parse.
  m_streamingManifest = text.empty() ? std::nullopt : Manifest::Parse(text);
  if (!m_streamingManifest) {
    eng::Log::ErrorF("streamingManifest parse error ,filepath: {0}", streaming);
    return;
  }
  std::string persistent = PathUtility::GetPersistentVersionPath();
  if (auto saved = eng::AssetPaths::ReadFile(persistent)) m_persistentManifest = Manifest::Parse(*saved);
}

std::string VersionHandler::GetStreamingText(const std::string& filename) {
  auto text = eng::AssetPaths::ReadFile(filename);
  return text ? *text : std::string();
}

int VersionHandler::CompareVersion(const std::string& versionA, const std::string& versionB) {
  return HotUpdateManager::CompareVersion(versionA, versionB);
}

void VersionHandler::ClearPersistentAssets() {
  std::error_code ec;
  // With an error_code the call does not throw, and a folder that does not exist is no error.
  fs::remove_all(PathUtility::GetPersistentPath(), ec);
  if (ec) eng::Log::Warning("cannot clear the content folder: " + ec.message());
}

}  // namespace Game::Framework
