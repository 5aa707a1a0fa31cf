/*
 * Joins a text provider and the JSON parser into the callable that Tables uses to load its files.
 * The callable owns its provider, so it can outlive the scope that made it.
 */
#include "data/config/ConfigTextLoader.h"

#include "data/config/ConfigFormatError.h"
#include "engine/core/AssetPaths.h"

namespace cfg {

std::string ConfigTextLoader::AddressOf(const std::string& file) { return "ConfigData/" + file; }

Tables::Loader ConfigTextLoader::Make(TextProvider provider) {
  return [provider = std::move(provider)](const std::string& file) {
    auto text = provider(AddressOf(file));
    auto fail = [&](const std::string& problem) {
      ConfigFormatError error("", problem);
      error.SetFile(file);
      return error;
    };
    if (!text) throw fail("cannot be loaded");
    if (text->empty()) throw fail("is empty");
    try {
      return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
      // Only a parse error is turned into a ConfigFormatError; the provider runs outside the try,
      // so its own exceptions pass through unchanged.
      throw fail(std::string("is not valid JSON: ") + e.what());
    }
  };
}

std::optional<std::string> ConfigTextLoader::ReadAsset(const std::string& address) {
  auto path = eng::AssetPaths::Resolve(address, {".json"});
  if (!path) return std::nullopt;
  return eng::AssetPaths::ReadFile(*path);
}

}  // namespace cfg
