#pragma once
// File paths and names of the content update and the interpreted game assembly. The
// persistent folder is the data folder's "content" (downloaded content, the saved version
// manifest); the packaged folder is the shipped assets folder; the application data folder
// is the data folder itself. The platform name in remote paths is a setting, by default the
// running platform's name.
#include <string>

namespace Game::Framework {

class PathUtility {
 public:
  static constexpr const char* PackExtension = ".ab";
  static std::string ResPath() { return "Res"; }

  static std::string GetPersistentPath();
  static std::string GetStreamingPath();
  // Persistent folder / fileName when that file exists, else packaged folder / fileName.
  static std::string GetAssetsPath(const std::string& fileName);

  static std::string GetAssetPlatformRoot();
  // Empty: back to the running platform's name.
  static void SetAssetPlatformRoot(const std::string& name);

  static std::string GetPersistentAssetPlatformPath();
  static std::string GetStreamingAssetPlatformPath();
  // The persistent copy only when the content update is on and the copy exists.
  static std::string GetAssetsPlatformPath(const std::string& fileName);
  static std::string GetStreamingConfigPath();
  static std::string GetVersionFileName() { return "version.manifest"; }
  static std::string GetStreamingVersionPath();
  static std::string GetPersistentVersionPath();
  static std::string GetHotFixDllFileName() { return "Game.dll"; }
  static std::string GetStreamingHotFixDllPath();
  static std::string GetPersistentHotFixDllPath();
  static std::string GetCatalogPath();
  static std::string GetCatalogHotFixDllPath();
  static std::string GetCatalogHotFixDllFilePath() { return "Dll/Game.bytes"; }

  static std::string Combine(const std::string& a, const std::string& b);

 private:
  static inline std::string s_PlatformName;
};

}  // namespace Game::Framework
