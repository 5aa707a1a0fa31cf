#pragma once
// The SQLite file behind PlayerPrefs: every value is cached in memory, and the changes of
// a frame are written together in one transaction by Commit.
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace eng {

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
 public:
  // Opens (creating when missing) the store file; throws std::runtime_error when it cannot.
  explicit PrefsStore(const std::string& file);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  const PrefValue* Find(const std::string& key) const;
  void Set(const std::string& key, PrefValue value);
  void Delete(const std::string& key);
  void DeleteAll();
  // Writes the pending changes in one transaction; false (and the changes kept) on failure.
  bool Commit();
  int pendingCount() const { return static_cast<int>(m_pending.size()) + (m_clearAll ? 1 : 0); }

 private:
  void Exec(const char* sql);
  void LoadAll();

  sqlite3* m_db = nullptr;
  std::map<std::string, PrefValue> m_values;
  // nullopt: the key was deleted.
  std::map<std::string, std::optional<PrefValue>> m_pending;
  bool m_clearAll = false;
};

}  // namespace eng
