/*
 * Maps a RedDotType to printable text.
 */
#include "data/config/RedDotType.h"

#include <array>

namespace cfg {

std::string RedDotTypeName(RedDotType type) {
  // Indexed by enum value, so the order must match RedDotType and a new enumerator needs its name
  // here.
  static constexpr std::array<const char*, 17> kNames{"None",   "Hall",     "Shop",        "Pet",   "Task",    "Bag",
                                                      "Mail",   "MailItem", "Achievement", "User",  "Level",   "Sign",
                                                      "Notice", "Setting",  "Online",      "Share", "PetFight"};
  auto v = static_cast<int32_t>(type);
  // 16 gives "PetFight"; 17 and -1 fall through to "17" and "-1".
  if (v >= 0 && v < static_cast<int32_t>(kNames.size())) return kNames[static_cast<size_t>(v)];
  return std::to_string(v);
}

}  // namespace cfg
