/*
 * Builds the paths of content files from a few roots: persistent, packaged and catalogue. The
 * platform variants insert GetAssetPlatformRoot between root and file name, so changing that name
 * moves all of them at once. Only the two lookups that take a file name touch the disk; the others
 * just join text.
 */
#include "framework/core/PathUtility.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/AssetPaths.h"
#include "engine/core/LaunchOptions.h"
#include "framework/core/AppSettings.h"

namespace Game::Framework {

namespace fs = std::filesystem;

// An empty side adds no slash, and a slash already ending a is not doubled: "a/" and "b" give
// "a/b". A leading slash in b is kept as it is.
std::string PathUtility::Combine(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a.back() == '/' ? a + b : a + "/" + b;
}

std::string PathUtility::GetPersistentPath() { return Combine(eng::LaunchOptions::DataDir(), "content"); }

std::string PathUtility::GetStreamingPath() {
  // The last root counts as the packaged folder; "assets" stands in when there are no roots.
  const auto& roots = eng::AssetPaths::roots();
  return roots.empty() ? std::string("assets") : roots.back();
}

std::string PathUtility::GetAssetsPath(const std::string& fileName) {
  std::string persistent = Combine(GetPersistentPath(), fileName);
  // With an error code exists does not throw, so a path that cannot be examined counts as absent
  // and the packaged one is returned, itself unchecked.
  std::error_code ec;
  return fs::exists(persistent, ec) ? persistent : Combine(GetStreamingPath(), fileName);
}

// The name set in code wins over the settings, and the settings over SDL's name for the running
// platform.
std::string PathUtility::GetAssetPlatformRoot() {
  if (!s_PlatformName.empty()) return s_PlatformName;
  if (const auto& set = AppSettings::Current().platformName; !set.empty()) return set;
  return SDL_GetPlatform();
}

void PathUtility::SetAssetPlatformRoot(const std::string& name) { s_PlatformName = name; }

std::string PathUtility::GetPersistentAssetPlatformPath() {
  return Combine(GetPersistentPath(), GetAssetPlatformRoot());
}
std::string PathUtility::GetStreamingAssetPlatformPath() { return Combine(GetStreamingPath(), GetAssetPlatformRoot()); }

std::string PathUtility::GetAssetsPlatformPath(const std::string& fileName) {
  std::string persistent = Combine(GetPersistentAssetPlatformPath(), fileName);
  std::error_code ec;
  // With isHotFix off, a downloaded copy is ignored even if it exists, unlike in GetAssetsPath.
  if (AppSettings::Current().isHotFix && fs::exists(persistent, ec)) return persistent;
  return Combine(GetStreamingAssetPlatformPath(), fileName);
}

std::string PathUtility::GetStreamingConfigPath() { return Combine(GetStreamingPath(), "Config"); }
// With no roots and no name set, on Linux this is "assets/Linux/version.manifest".
std::string PathUtility::GetStreamingVersionPath() {
  return Combine(GetStreamingAssetPlatformPath(), GetVersionFileName());
}
std::string PathUtility::GetPersistentVersionPath() {
  return Combine(GetPersistentAssetPlatformPath(), GetVersionFileName());
}
std::string PathUtility::GetStreamingHotFixDllPath() {
  return Combine(GetStreamingAssetPlatformPath(), GetHotFixDllFileName());
}
std::string PathUtility::GetPersistentHotFixDllPath() {
  return Combine(GetPersistentAssetPlatformPath(), GetHotFixDllFileName());
}
std::string PathUtility::GetCatalogPath() { return eng::LaunchOptions::DataDir() + "/AssetsData"; }
std::string PathUtility::GetCatalogHotFixDllPath() { return Combine(GetCatalogPath(), GetCatalogHotFixDllFilePath()); }

}  // namespace Game::Framework
