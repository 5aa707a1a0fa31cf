#pragma once
// Where content files live. An address is a path under a content root without its
// extension ("Prefab/View/StartView"); an address that contains a dot names the file
// exactly ("Dll/Game.bytes"). Roots are searched first to last: the first holds wins.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AssetPaths {
 public:
  // Default roots: the build's generated assets, then the packaged assets/ folder.
  static std::vector<std::string>& roots();
  // The packaged assets/ folder of the checkout, and the build's generated assets.
  static const char* PackagedDir();
  static const char* GeneratedDir();
  static void AddRootFront(const std::string& root);
  static void AddRootBack(const std::string& root);
  static void RemoveRoot(const std::string& root);
  // The file of an address, trying the extensions in order (each with its dot, e.g. ".png");
  // nullopt when no root holds it, and for an address that could leave the roots (an
  // absolute path, "..").
  static std::optional<std::string> Resolve(std::string_view address,
                                            std::initializer_list<std::string_view> extensions);
  static std::optional<std::string> Resolve(std::string_view address, const std::vector<std::string>& extensions);
  static bool AddressNamesFile(std::string_view address);
  // A single file that wins over every root for its relative name ("ConfigData/item.json"):
  // the verified downloaded copies of the content update.
  static void SetOverride(const std::string& relativeFile, const std::string& path);
  static void ClearOverrides();
  // Reads a whole file; nullopt when it cannot be read.
  static std::optional<std::string> ReadFile(const std::string& path);
};

}  // namespace eng
