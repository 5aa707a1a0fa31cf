/*
 * Holds preferences in a memory map backed by two SQLite tables: prefs with one row per key, and
 * journal with one encoded row per commit. Set, Delete and DeleteAll touch memory and note what is
 * pending; Commit encodes that into a journal row. Once enough rows gather, and on destruction,
 * Fold merges the journal into prefs and removes the merged rows. Opening loads prefs and replays
 * the journal over it in seq order, so Commit and Apply must agree on the row format.
 */
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::string Timestamp() {
  auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

// These numbers are stored in journal rows and, for the first three, in prefs.kind, so renumbering
// them would misread existing files. Apply also relies on kDeleted being the highest kind that
// carries a key.
enum Kind : unsigned char { kInt = 0, kFloat = 1, kString = 2, kDeleted = 3, kClearAll = 4 };

struct Statement {
  sqlite3_stmt* s = nullptr;
  // When preparing fails SQLite sets s to null, so nothing is left to finalize although the
  // destructor will not run.
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(s); }
  void Done(sqlite3* db) {
    int rc = sqlite3_step(s);
    // Resets whatever the result, so the statement can be bound and run again, as Fold does for
    // its keys.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
  }
};

// Journal rows: a sequence of (kind byte, key length u32, key, value) with the value as a
// 4-byte int or float, or a u32 length and the string's bytes; clear-all has no key.
void PutU32(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

// Walks a row by reference, so the row must outlive the reader.
struct Reader {
  const std::string& in;
  size_t at = 0;
  bool Has(size_t n) const { return at + n <= in.size(); }
  std::uint32_t U32() {
    if (!Has(4)) throw std::runtime_error("truncated journal row");
    std::uint32_t v;
    std::memcpy(&v, in.data() + at, 4);
    at += 4;
    return v;
  }
  std::string Bytes(std::uint32_t n) {
    // A length beyond the row must throw here, because substr would quietly return a shorter
    // string.
    if (!Has(n)) throw std::runtime_error("truncated journal row");
    std::string s = in.substr(at, n);
    at += n;
    return s;
  }
};

// SQLITE_STATIC makes SQLite use the caller's bytes without copying, so key and value must stay
// alive and unchanged until the statement has run.
void Bind(sqlite3_stmt* s, const std::string& key, const PrefValue& value) {
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (auto* i = std::get_if<int>(&value)) {
    sqlite3_bind_int(s, 2, kInt);
    sqlite3_bind_int(s, 3, *i);
  } else if (auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_int(s, 2, kFloat);
    // Widening a float to double is exact, and the cast back in Load returns the same float.
    sqlite3_bind_double(s, 3, *f);
  } else {
    const auto& str = std::get<std::string>(value);
    sqlite3_bind_int(s, 2, kString);
    sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
  }
}
}  // namespace

PrefsStore::PrefsStore(const std::string& file) {
  // Only a file that is not a database gives false; other failures throw out of Open and leave the
  // file in place.
  if (!Open(file)) {
    // Not a database: the file is kept whole under another name, never overwritten.
    std::string aside = file + ".unreadable-" + Timestamp();
    Log::WarningF("stored preferences {0} are not a database; moved aside as {1}, starting a new store", file, aside);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) throw std::runtime_error("cannot move aside stored preferences " + file + ": " + ec.message());
    // The side files may not exist, so errors are ignored here. Any that do exist belong to the
    // old file and must not be paired with the new store.
    for (const char* side : {"-wal", "-shm"}) std::filesystem::rename(file + side, aside + side, ec);
    if (!Open(file)) throw std::runtime_error("cannot open stored preferences " + file);
  }
}

bool PrefsStore::Open(const std::string& file) {
  // NOMUTEX turns off SQLite's locking of the connection, so two threads must not use it at once.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
    // SQLite normally returns a handle even when opening fails, and it still has to be closed;
    // null means it could not be allocated.
    std::string msg = m_db ? sqlite3_errmsg(m_db) : "out of memory";
    sqlite3_close(m_db);
    m_db = nullptr;
    throw std::runtime_error("cannot open stored preferences " + file + ": " + msg);
  }
  // Waits up to 2000 ms for a lock held by another connection before failing.
  sqlite3_busy_timeout(m_db, 2000);
  try {
    // sqlite3_open_v2 does not read the file's content, so a file that is not a database shows up
    // from here on.
    Exec("PRAGMA journal_mode=WAL");
    // NORMAL in WAL mode keeps every committed frame across a process crash.
    Exec("PRAGMA synchronous=NORMAL");
    // The value column has no declared type, so integers, reals and text are stored as they are
    // bound.
    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value) WITHOUT ROWID");
    // SQLite numbers seq itself when an insert leaves it out, above the highest present, which
    // gives the replay order.
    Exec("CREATE TABLE IF NOT EXISTS journal (seq INTEGER PRIMARY KEY, changes BLOB NOT NULL)");
    Exec("CREATE TABLE IF NOT EXISTS journal_unreadable (seq INTEGER, changes BLOB, reason TEXT)");
    Load();
    // Prepared after the tables exist and kept for the life of the store, since Commit may run
    // each frame.
    if (sqlite3_prepare_v3(m_db, "INSERT INTO journal(changes) VALUES(?1)", -1, SQLITE_PREPARE_PERSISTENT, &m_journal,
                           nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(m_db));
  } catch (...) {
    // Read before closing, which destroys the handle that holds the code.
    int code = sqlite3_errcode(m_db);
    sqlite3_close(m_db);
    m_db = nullptr;
    // Load may have filled part of the map before failing, and a second Open must start empty.
    m_values.clear();
    m_journalRows = 0;
    if (code == SQLITE_NOTADB) return false;
    throw;
  }
  return true;
}

PrefsStore::~PrefsStore() {
  // Folding is skipped when the last changes could not be written. The statement is finalized
  // before the close, which SQLite refuses while statements remain.
  if (Commit()) Fold();
  sqlite3_finalize(m_journal);
  sqlite3_close(m_db);
}

void PrefsStore::Exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string msg = err ? err : "unknown error";
    sqlite3_free(err);
    throw std::runtime_error(msg);
  }
}

void PrefsStore::Load() {
  // One read transaction, so the table and the journal are seen at the same moment.
  Exec("BEGIN");
  try {
    Statement st(m_db, "SELECT key, kind, value FROM prefs");
    while (sqlite3_step(st.s) == SQLITE_ROW) {
      // The byte count gives the length, so a key containing a zero byte is read whole.
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0)),
                      static_cast<size_t>(sqlite3_column_bytes(st.s, 0)));
      switch (sqlite3_column_int(st.s, 1)) {
        case kInt: m_values[key] = sqlite3_column_int(st.s, 2); break;
        case kFloat: m_values[key] = static_cast<float>(sqlite3_column_double(st.s, 2)); break;
        default: {
          const unsigned char* t = sqlite3_column_text(st.s, 2);
          m_values[key] = std::string(t ? reinterpret_cast<const char*>(t) : "",
                                      static_cast<size_t>(sqlite3_column_bytes(st.s, 2)));
        }
      }
    }
    // Rows replay oldest first over the table's values, so the latest commit wins.
    for (const auto& [seq, row] : ReadJournal()) {
      bool applied = ApplyOrSetAside(
          seq, row, [this](std::string k, PrefValue v) { m_values.insert_or_assign(std::move(k), std::move(v)); },
          [this](const std::string& k) { m_values.erase(k); }, [this] { m_values.clear(); });
      // Counts rows left by earlier runs; otherwise Fold would see zero and leave them in place.
      if (applied) ++m_journalRows;
    }
    Exec("COMMIT");
  } catch (...) {
    // Calls SQLite directly because Exec could throw and replace the error being handled.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

template <class OnSet, class OnDelete, class OnClear>
void PrefsStore::Apply(const std::string& row, OnSet onSet, OnDelete onDelete, OnClear onClear) {
  // The whole row is read before any of it applies: a row is one commit, kept or set aside whole.
  struct Change {
    unsigned char kind;
    std::string key;
    PrefValue value;
  };
  std::vector<Change> changes;
  Reader r{row};
  while (r.Has(1)) {
    auto kind = static_cast<unsigned char>(row[r.at++]);
    if (kind == kClearAll) {
      changes.push_back({kind, {}, 0});
      continue;
    }
    // Clear-all was handled above, so anything beyond kDeleted, such as 5, is unknown.
    if (kind > kDeleted) throw std::runtime_error("unknown change kind " + std::to_string(kind) + " in journal row");
    std::string key = r.Bytes(r.U32());
    // For a deletion this zero is only a filler that onDelete never sees.
    PrefValue value = 0;
    if (kind == kInt) {
      // Undoes the cast made in Commit: -1 is stored as 0xFFFFFFFF and comes back as -1.
      value = static_cast<int>(r.U32());
    } else if (kind == kFloat) {
      std::uint32_t bits = r.U32();
      float f;
      std::memcpy(&f, &bits, 4);
      value = f;
    } else if (kind == kString) {
      value = r.Bytes(r.U32());
    }
    changes.push_back({kind, std::move(key), std::move(value)});
  }
  for (auto& c : changes) {
    if (c.kind == kClearAll) onClear();
    else if (c.kind == kDeleted) onDelete(c.key);
    else onSet(std::move(c.key), std::move(c.value));
  }
}

// Collects all rows first, so the select is finished before ApplyOrSetAside deletes from the same
// table.
std::vector<std::pair<long long, std::string>> PrefsStore::ReadJournal() {
  std::vector<std::pair<long long, std::string>> rows;
  Statement journal(m_db, "SELECT seq, changes FROM journal ORDER BY seq");
  while (sqlite3_step(journal.s) == SQLITE_ROW) {
    const char* blob = static_cast<const char*>(sqlite3_column_blob(journal.s, 1));
    rows.emplace_back(sqlite3_column_int64(journal.s, 0),
                      std::string(blob ? blob : "", static_cast<size_t>(sqlite3_column_bytes(journal.s, 1))));
  }
  return rows;
}

// Must run inside the caller's transaction, so that the copy to journal_unreadable and the delete
// take effect together. A database error while moving the row passes to the caller, which rolls
// back.
bool PrefsStore::ApplyOrSetAside(long long seq, const std::string& row,
                                 const std::function<void(std::string, PrefValue)>& onSet,
                                 const std::function<void(const std::string&)>& onDelete,
                                 const std::function<void()>& onClear) {
  try {
    Apply(row, onSet, onDelete, onClear);
    return true;
  } catch (const std::runtime_error& e) {
    Log::WarningF("stored preferences: journal row {0} is unreadable ({1}); kept aside in journal_unreadable", seq,
                  e.what());
    Statement keep(m_db, "INSERT INTO journal_unreadable(seq, changes, reason) VALUES(?1, ?2, ?3)");
    sqlite3_bind_int64(keep.s, 1, seq);
    sqlite3_bind_blob(keep.s, 2, row.data(), static_cast<int>(row.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(keep.s, 3, e.what(), -1, SQLITE_TRANSIENT);
    keep.Done(m_db);
    Statement drop(m_db, "DELETE FROM journal WHERE seq = ?1");
    sqlite3_bind_int64(drop.s, 1, seq);
    drop.Done(m_db);
    return false;
  }
}

std::vector<std::string> PrefsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(m_values.size());
  for (auto& [k, v] : m_values) keys.push_back(k);
  return keys;
}

// The pointer stays valid while the key remains in the map, even if the map grows; a later Set of
// that key changes the value behind it.
const PrefValue* PrefsStore::Find(const std::string& key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &it->second;
}

void PrefsStore::Set(const std::string& key, PrefValue value) {
  m_values.insert_or_assign(key, std::move(value));
  // Only the key is noted, so ten sets of one key before a commit write just the last value.
  m_pending.insert(key);
}

void PrefsStore::Delete(const std::string& key) {
  m_values.erase(key);
  // The key stays pending although its value is gone; Commit takes the missing value to mean a
  // deletion.
  m_pending.insert(key);
}

void PrefsStore::DeleteAll() {
  m_values.clear();
  // The clear covers earlier changes. Keys set afterwards become pending again and are written
  // behind the clear mark.
  m_pending.clear();
  m_clearAll = true;
}

bool PrefsStore::Commit() {
  if (m_pending.empty() && !m_clearAll) return true;
  // For example, "hp" set to 5 takes 11 bytes: 1 for the kind, 4 for the key length, 2 for the key
  // and 4 for the value.
  std::string row;
  row.reserve(m_pending.size() * 24);
  // Must come first, because Apply runs changes in order and a later clear would wipe this row's
  // own sets.
  if (m_clearAll) row += static_cast<char>(kClearAll);
  for (const auto& key : m_pending) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
      row += static_cast<char>(kDeleted);
      PutU32(row, static_cast<std::uint32_t>(key.size()));
      row += key;
      continue;
    }
    const PrefValue& v = it->second;
    // The index follows the order of types in PrefValue, so the two must change together.
    row += static_cast<char>(v.index() == 0 ? kInt : v.index() == 1 ? kFloat : kString);
    PutU32(row, static_cast<std::uint32_t>(key.size()));
    row += key;
    if (auto* i = std::get_if<int>(&v)) {
      PutU32(row, static_cast<std::uint32_t>(*i));
    } else if (auto* f = std::get_if<float>(&v)) {
      std::uint32_t bits;
      std::memcpy(&bits, f, 4);
      PutU32(row, bits);
    } else {
      const auto& s = std::get<std::string>(v);
      PutU32(row, static_cast<std::uint32_t>(s.size()));
      row += s;
    }
  }
  // A single statement is its own transaction.
  sqlite3_bind_blob(m_journal, 1, row.data(), static_cast<int>(row.size()), SQLITE_STATIC);
  int rc = sqlite3_step(m_journal);
  sqlite3_reset(m_journal);
  if (rc != SQLITE_DONE) {
    Log::Warning(std::string("stored preferences not saved: ") + sqlite3_errmsg(m_db));
    // Pending changes are left untouched, so the next commit tries them again.
    return false;
  }
  m_pending.clear();
  m_clearAll = false;
  // The 64th row triggers the fold. A failed fold does not change the result, since the row is
  // already stored in the journal.
  if (++m_journalRows >= kJournalRowsBeforeFold) Fold();
  return true;
}

bool PrefsStore::Fold() {
  if (m_journalRows == 0) return true;
  try {
    // Takes the write lock at once, so no other connection can add a row between reading the
    // journal and deleting it.
    Exec("BEGIN IMMEDIATE");
    try {
      // Folds the journal as stored, so changes another connection committed are kept.
      std::unordered_map<std::string, std::optional<PrefValue>> changes;
      bool clear = false;
      sqlite3_int64 last = 0;
      {
        for (const auto& [seq, row] : ReadJournal()) {
          // Rows set aside count too; they have already left the journal.
          last = seq;
          ApplyOrSetAside(
              seq, row, [&](std::string k, PrefValue v) { changes.insert_or_assign(std::move(k), std::move(v)); },
              [&](const std::string& k) { changes.insert_or_assign(k, std::nullopt); },
              [&] {
                // Set a, clear, set b ends with only b in changes, and the flag empties the table
                // before b is put in.
                changes.clear();
                clear = true;
              });
        }
      }
      if (clear) Exec("DELETE FROM prefs");
      Statement put(m_db,
                    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
      Statement del(m_db, "DELETE FROM prefs WHERE key = ?1");
      for (const auto& [key, value] : changes) {
        // An empty optional means the last change to this key was a deletion.
        if (value) {
          Bind(put.s, key, *value);
          put.Done(m_db);
        } else {
          sqlite3_bind_text(del.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
          del.Done(m_db);
        }
      }
      Statement drop(m_db, "DELETE FROM journal WHERE seq <= ?1");
      sqlite3_bind_int64(drop.s, 1, last);
      drop.Done(m_db);
      Exec("COMMIT");
    } catch (...) {
      sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("stored preferences not folded: ") + e.what());
    return false;
  }
  // Reached only after the transaction commits. After a failure the count stays, so a later commit
  // or the destructor tries again.
  m_journalRows = 0;
  return true;
}

}  // namespace eng
