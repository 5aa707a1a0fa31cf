/*
 * Puts typed static calls over a single PrefsStore that is created on first use. Reads come from
 * the store's memory. Writes are first offered to PrefsRequestLog, then set in the store through
 * StoreForWrite, which also asks the running App for the service that commits at frame end. Save
 * commits what is pending, and Close or a new Open destroys the current store.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/LaunchOptions.h"
#include "engine/prefs/PrefsRequestLog.h"
#include "engine/prefs/PrefsStore.h"

namespace eng {

namespace {

// Kept apart from Store() so that Save, Close and pendingCount can look at the slot without
// opening a store.
std::unique_ptr<PrefsStore>& StoreSlot() {
  static std::unique_ptr<PrefsStore> s;
  return s;
}

PrefsStore& Store() {
  auto& s = StoreSlot();
  if (!s) s = std::make_unique<PrefsStore>(PlayerPrefs::StoreFile(LaunchOptions::DataDir()));
  return *s;
}

// Commits the frame's sets at frame end, on pause and at quit of the running App.
class PrefsFrameCommit : public AppService {
 public:
  PrefsFrameCommit() {
    App& app = App::Current();
    app.AddHook(
        Phase::FrameEnd, [] { PlayerPrefs::Save(); }, 1000);
    app.AddHook(
        Phase::Quit, [] { PlayerPrefs::Save(); }, 1000);
    app.onApplicationPause.Add(m_onPause);
  }
  // Catches sets made after the quit hook has run.
  ~PrefsFrameCommit() override { PlayerPrefs::Save(); }

 private:
  // The flag is ignored, so the save happens for either value.
  Action<bool> m_onPause = Action<bool>([](bool) { PlayerPrefs::Save(); });
};

PrefsStore& StoreForWrite() {
  // Without a current App no hook is installed, and the change stays pending until Save is called
  // or the store is destroyed.
  if (App* app = App::TryCurrent()) app->Service<PrefsFrameCommit>();
  return Store();
}

template <class T>
const T* Typed(const std::string& key) {
  const PrefValue* v = Store().Find(key);
  // Kinds are not converted: an int 3 read through GetFloat gives the caller's default.
  return v ? std::get_if<T>(v) : nullptr;
}

}  // namespace

std::string PlayerPrefs::StoreFile(const std::string& folder) {
  return (std::filesystem::path(folder) / "prefs.sqlite3").string();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  PrefsRequestLog::Record('i', key, std::to_string(value));
  StoreForWrite().Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (PrefsRequestLog::IsOpen()) {
    char text[32];
    // Nine significant digits are enough to give back the same float when parsed.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    PrefsRequestLog::Record('f', key, text);
  }
  StoreForWrite().Set(key, value);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  PrefsRequestLog::Record('s', key, value);
  StoreForWrite().Set(key, value);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const int* v = Typed<int>(key);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const float* v = Typed<float>(key);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string* v = Typed<std::string>(key);
  return v ? *v : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return Store().Find(key) != nullptr; }
bool PlayerPrefs::HasString(const std::string& key) { return Typed<std::string>(key) != nullptr; }

std::string PlayerPrefs::AsText(const std::string& key) {
  const PrefValue* v = Store().Find(key);
  if (!v) return {};
  if (auto* i = std::get_if<int>(v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(v)) {
    std::ostringstream out;
    // Streams print six significant digits by default, so 1234567 becomes 1.23457e+06.
    out << *f;
    return out.str();
  }
  return std::get<std::string>(*v);
}

std::vector<std::string> PlayerPrefs::Keys() {
  std::vector<std::string> keys = Store().Keys();
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::string PlayerPrefs::KeepAside(const std::string& slot, const std::string& text) {
  for (int n = 1;; ++n) {
    std::string key = n == 1 ? slot : slot + "." + std::to_string(n);
    if (!HasKey(key)) {
      SetString(key, text);
      return key;
    }
    // The comparison is on text, so a stored int 5 counts as a copy of "5". With "a" holding other
    // text, the next key tried is "a.2".
    if (AsText(key) == text) return key;
  }
}
void PlayerPrefs::DeleteKey(const std::string& key) {
  PrefsRequestLog::Record('d', key, "");
  StoreForWrite().Delete(key);
}
void PlayerPrefs::DeleteAll() {
  PrefsRequestLog::Record('D', "", "");
  StoreForWrite().DeleteAll();
}

void PlayerPrefs::Save() {
  if (auto& s = StoreSlot()) s->Commit();
}

void PlayerPrefs::Open(const std::string& folder) {
  // The old store must commit and release its file before another opens, since both may name the
  // same folder.
  Close();
  std::filesystem::create_directories(folder);
  StoreSlot() = std::make_unique<PrefsStore>(StoreFile(folder));
}

// Destroying the store commits pending changes and folds its journal.
void PlayerPrefs::Close() { StoreSlot().reset(); }

int PlayerPrefs::pendingCount() { return StoreSlot() ? StoreSlot()->pendingCount() : 0; }

}  // namespace eng
