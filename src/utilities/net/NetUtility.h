#pragma once
// The machine's own IPv4 address, as its host name resolves.
#include <optional>
#include <string>

namespace Game::Utilities {

class NetUtility {
 public:
  // The first IPv4 address of the host name's entry as dotted text; none when it has none.
  static std::optional<std::string> GetIP();
};

}  // namespace Game::Utilities
