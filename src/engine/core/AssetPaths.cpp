/*
 * Turns an address into a readable file path, using two process-wide tables: an ordered list of
 * roots and a map of single-file overrides. An address is first checked for anything that could
 * leave the roots, then looked up among the overrides, then under each root in turn. Both tables
 * are plain statics with no lock, and changes affect only later lookups.
 */
#include "engine/core/AssetPaths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace eng {

const char* AssetPaths::PackagedDir() { return BUBBLES_ASSETS_DIR; }
const char* AssetPaths::GeneratedDir() { return BUBBLES_GEN_ASSETS_DIR; }

std::vector<std::string>& AssetPaths::roots() {
  // Built on first use; the generated folder comes first, so its file wins over a packaged one at
  // the same relative path.
  static std::vector<std::string> r{BUBBLES_GEN_ASSETS_DIR, BUBBLES_ASSETS_DIR};
  return r;
}

void AssetPaths::AddRootFront(const std::string& root) {
  // Removing first keeps a root listed once, so adding it again moves it.
  RemoveRoot(root);
  roots().insert(roots().begin(), root);
}

void AssetPaths::AddRootBack(const std::string& root) {
  RemoveRoot(root);
  roots().push_back(root);
}

namespace {
std::map<std::string, std::string>& Overrides() {
  static std::map<std::string, std::string> o;
  return o;
}
}  // namespace

void AssetPaths::SetOverride(const std::string& relativeFile, const std::string& path) {
  Overrides()[relativeFile] = path;
}

void AssetPaths::ClearOverrides() { Overrides().clear(); }

void AssetPaths::RemoveRoot(const std::string& root) { std::erase(roots(), root); }

bool AssetPaths::AddressNamesFile(std::string_view address) {
  // Only the last segment counts: "Dll/Game.bytes" names a file, while "v1.2/icon" still needs an
  // extension.
  auto slash = address.rfind('/');
  std::string_view last = slash == std::string_view::npos ? address : address.substr(slash + 1);
  return last.find('.') != std::string_view::npos;
}

std::optional<std::string> AssetPaths::Resolve(std::string_view address, const std::vector<std::string>& extensions) {
  namespace fs = std::filesystem;
  // Addresses stay inside the content roots: no climbing out, no absolute paths.
  if (address.empty() || address.find("..") != std::string_view::npos || address.front() == '/' ||
      address.front() == '\\' || fs::path(address).has_root_name())
    return std::nullopt;
  std::error_code ec;
  if (!Overrides().empty()) {
    auto overridden = [&](const std::string& file) -> std::optional<std::string> {
      auto it = Overrides().find(file);
      // An override whose file is gone is passed over, so the roots can still answer.
      if (it != Overrides().end() && fs::is_regular_file(it->second, ec)) return it->second;
      return std::nullopt;
    };
    if (AddressNamesFile(address)) {
      if (auto p = overridden(std::string(address))) return p;
    } else {
      for (const auto& ext : extensions)
        if (auto p = overridden(std::string(address) + ext)) return p;
    }
  }
  for (const auto& root : roots()) {
    if (AddressNamesFile(address)) {
      fs::path p = fs::path(root) / std::string(address);
      if (fs::is_regular_file(p, ec)) return p.string();
      continue;
    }
    // Extensions are tried within one root before the next, so an earlier root wins even with a
    // later extension.
    for (const auto& ext : extensions) {
      fs::path p = fs::path(root) / (std::string(address) + ext);
      if (fs::is_regular_file(p, ec)) return p.string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> AssetPaths::Resolve(std::string_view address,
                                               std::initializer_list<std::string_view> extensions) {
  std::vector<std::string> ext(extensions.begin(), extensions.end());
  return Resolve(address, ext);
}

std::optional<std::string> AssetPaths::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file gives an empty string, not nullopt.
  return ss.str();
}

}  // namespace eng
