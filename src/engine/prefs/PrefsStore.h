#pragma once
// The SQLite file behind PlayerPrefs. Every value is cached in memory. A commit writes the
// changes of a frame as one journal row in one transaction (cheap whatever their number);
// every so often, and when the store closes, the journal is folded into the table of
// values, also in one transaction. Opening reads the table, then replays the journal; a
// journal row that does not read is moved whole into the table journal_unreadable (with a
// warning) and the others still apply. A file that is not a database is renamed aside
// ("<file>.unreadable-<UTC time>") and a new store starts.
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
 public:
  static constexpr int kJournalRowsBeforeFold = 64;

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
  // Folds the stored journal into the table of values.
  bool Fold();
  int pendingCount() const { return static_cast<int>(m_pending.size()) + (m_clearAll ? 1 : 0); }
  size_t size() const { return m_values.size(); }
  std::vector<std::string> Keys() const;

 private:
  bool Open(const std::string& file);  // false: the file is not a database
  void Exec(const char* sql);
  void Load();
  std::vector<std::pair<long long, std::string>> ReadJournal();
  // Applies one journal row, or moves it to journal_unreadable; true when applied.
  bool ApplyOrSetAside(long long seq, const std::string& row, const std::function<void(std::string, PrefValue)>& onSet,
                       const std::function<void(const std::string&)>& onDelete, const std::function<void()>& onClear);
  template <class OnSet, class OnDelete, class OnClear>
  void Apply(const std::string& journalRow, OnSet onSet, OnDelete onDelete, OnClear onClear);

  sqlite3* m_db = nullptr;
  std::unordered_map<std::string, PrefValue> m_values;
  // Keys changed since the last commit; a key no longer in m_values was deleted.
  std::unordered_set<std::string> m_pending;
  bool m_clearAll = false;
  int m_journalRows = 0;
  sqlite3_stmt* m_journal = nullptr;
};

}  // namespace eng
