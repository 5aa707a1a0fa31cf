/*
 * Fetches a member by key, checks its JSON kind and converts it; nothing is defaulted, so a
 * missing key and a wrong kind both throw. Single integers, array elements and red dot types go
 * through the same ToInt, which gives them one range rule.
 */
#include "data/config/ConfigReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/config/ConfigFormatError.h"

namespace cfg {

namespace {

// The reference points into `node` and is valid only as long as it. A key that is present with a
// JSON null is found here and fails later, in the caller's kind check.
const nlohmann::json& Member(const nlohmann::json& node, const char* key, const char* kind) {
  auto it = node.find(key);
  if (it == node.end()) throw ConfigFormatError(key, std::string("missing, expected ") + kind);
  return *it;
}

// `key` names the field; `what` says which part of it (an array element) is at fault.
int32_t ToInt(const nlohmann::json& value, const char* key, const std::string& what) {
  constexpr auto kMin = std::numeric_limits<int32_t>::min();
  constexpr auto kMax = std::numeric_limits<int32_t>::max();
  // Tested before is_number_integer, which is also true for unsigned values; read as int64_t, a
  // huge unsigned number could wrap to a negative one.
  if (value.is_number_unsigned()) {
    auto v = value.get<uint64_t>();
    if (v <= static_cast<uint64_t>(kMax)) return static_cast<int32_t>(v);
  } else if (value.is_number_integer()) {
    auto v = value.get<int64_t>();
    if (v >= kMin && v <= kMax) return static_cast<int32_t>(v);
  } else if (value.is_number_float()) {
    // Truncation comes before the range check, so 2147483647.9 becomes 2147483647 and fits, while
    // 2147483648.0 does not.
    double v = std::trunc(value.get<double>());
    if (std::isfinite(v) && v >= kMin && v <= kMax) return static_cast<int32_t>(v);
  } else {
    throw ConfigFormatError(key, what + "expected a number, found " + value.type_name());
  }
  // Numbers that failed their branch's range check fall through to here.
  throw ConfigFormatError(key, what + "number " + value.dump() + " does not fit in 32 bits");
}

}  // namespace

int32_t ConfigReader::ReadInt(const nlohmann::json& node, const char* key) {
  return ToInt(Member(node, key, "a number"), key, "");
}

std::string ConfigReader::ReadString(const nlohmann::json& node, const char* key) {
  const auto& v = Member(node, key, "a string");
  if (!v.is_string()) throw ConfigFormatError(key, std::string("expected a string, found ") + v.type_name());
  return v.get<std::string>();
}

bool ConfigReader::ReadBool(const nlohmann::json& node, const char* key) {
  const auto& v = Member(node, key, "a boolean");
  if (!v.is_boolean()) throw ConfigFormatError(key, std::string("expected a boolean, found ") + v.type_name());
  return v.get<bool>();
}

std::vector<int32_t> ConfigReader::ReadIntArray(const nlohmann::json& node, const char* key) {
  const auto& v = Member(node, key, "an array");
  if (!v.is_array()) throw ConfigFormatError(key, std::string("expected an array, found ") + v.type_name());
  std::vector<int32_t> out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) out.push_back(ToInt(v[i], key, "element " + std::to_string(i) + ": "));
  return out;
}

RedDotType ConfigReader::ReadRedDotType(const nlohmann::json& node, const char* key) {
  return static_cast<RedDotType>(ReadInt(node, key));
}

std::string ConfigReader::Text(const std::vector<int32_t>& values) {
  std::string s = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) s += ',';
    s += std::to_string(values[i]);
  }
  return s + "]";
}

std::string ConfigReader::Text(bool value) { return value ? "True" : "False"; }

}  // namespace cfg
