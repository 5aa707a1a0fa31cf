#pragma once
// Base of every configuration record: a row of one table, immutable once built.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cfg {

// Type id of a record class: h = h * 31 + c over the class name, wrapping at 32 bits.
constexpr int32_t TypeIdOf(std::string_view className) {
  uint32_t h = 0;
  for (char c : className) h = h * 31u + static_cast<unsigned char>(c);
  return static_cast<int32_t>(h);
}

// Turns a text into its translation; the first argument is the text's key.
using Translator = std::function<std::string(const std::string&, const std::string&)>;

class ConfigRecord {
 public:
  virtual ~ConfigRecord() = default;
  // Text form for logs: "{ Id:1,Name:x,}".
  virtual std::string ToString() const = 0;
  // TypeIdOf the record's class name; fixed per class.
  virtual int32_t GetTypeId() const = 0;
};

}  // namespace cfg
