// An in-memory stand-in for the stored preferences while their real store is not in the
// platform library; each folder keeps its values across Close and Open, as a restart would.
// It compiles to nothing once the real store exists.
#if !__has_include("engine/prefs/PlayerPrefs.cpp")

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/PlayerPrefs.h"

namespace eng {

namespace {
using Value = std::variant<int, float, std::string>;
std::map<std::string, std::map<std::string, Value>>& Folders() {
  static std::map<std::string, std::map<std::string, Value>> f;
  return f;
}
std::string& CurrentFolder() {
  static std::string folder = "default";
  return folder;
}
std::map<std::string, Value>& Store() { return Folders()[CurrentFolder()]; }
template <class T>
T Get(const std::string& key, T fallback) {
  auto it = Store().find(key);
  if (it == Store().end()) return fallback;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}
}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int value) { Store()[key] = value; }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store()[key] = value; }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get<float>(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store()[key] = value; }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().count(key) != 0; }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().erase(key); }
void PlayerPrefs::DeleteAll() { Store().clear(); }
void PlayerPrefs::Save() {}
void PlayerPrefs::Open(const std::string& folder) { CurrentFolder() = folder; }
void PlayerPrefs::Close() { CurrentFolder() = "default"; }

}  // namespace eng

#endif
