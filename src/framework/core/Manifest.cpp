/*
 * Turns manifest text into a Manifest, stopping at the first check that fails and reporting its
 * reason through error when the caller passed one.
 */
#include "framework/core/Manifest.h"

#include <nlohmann/json.hpp>

#include "framework/core/HotUpdateManager.h"

namespace Game::Framework {

std::optional<Manifest> Manifest::Parse(std::string_view text, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<Manifest> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // The false argument turns exceptions off, so malformed text comes back as a discarded value.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return fail("manifest is not a JSON object");
  auto url = json.find("packageUrl");
  auto version = json.find("version");
  if (url == json.end() || !url->is_string()) return fail("manifest has no packageUrl");
  if (version == json.end() || !version->is_string()) return fail("manifest has no version");
  Manifest m{url->get<std::string>(), version->get<std::string>()};
  // Uses HotUpdateManager's own parser, so a version accepted here is one it can read.
  if (!HotUpdateManager::ParseVersion(m.version))
    return fail("manifest version \"" + m.version + "\" is not dotted numbers");
  return m;
}

}  // namespace Game::Framework
