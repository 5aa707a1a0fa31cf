#pragma once
// Reads one field of a record from its JSON object, checking the JSON kind the
// field needs; any fault raises ConfigFormatError naming the key.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/config/RedDotType.h"

namespace cfg {

class ConfigReader {
 public:
  // A number truncated toward zero; not finite or outside 32 bits is a fault.
  static int32_t ReadInt(const nlohmann::json& node, const char* key);
  static std::string ReadString(const nlohmann::json& node, const char* key);
  static bool ReadBool(const nlohmann::json& node, const char* key);
  static std::vector<int32_t> ReadIntArray(const nlohmann::json& node, const char* key);
  // Any integer is taken, named or not.
  static RedDotType ReadRedDotType(const nlohmann::json& node, const char* key);

  // Text forms shared by the records' ToString.
  static std::string Text(const std::vector<int32_t>& values);
  static std::string Text(bool value);
};

}  // namespace cfg
