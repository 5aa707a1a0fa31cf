#pragma once
// The version manifest: the content server's address for this build and a dotted version.
#include <optional>
#include <string>
#include <string_view>

namespace Game::Framework {

struct Manifest {
  std::string packageUrl;
  std::string version;

  // Nullopt (and why, in error) unless the text is a JSON object with both members as
  // strings and the version is dotted decimal numbers.
  static std::optional<Manifest> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace Game::Framework
