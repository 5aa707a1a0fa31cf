#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace eng {

namespace {
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(s); }
};
}  // namespace

PrefsStore::PrefsStore(const std::string& file) {
  if (sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::string msg = m_db ? sqlite3_errmsg(m_db) : "out of memory";
    sqlite3_close(m_db);
    throw std::runtime_error("cannot open stored preferences " + file + ": " + msg);
  }
  sqlite3_busy_timeout(m_db, 2000);
  try {
    Exec("PRAGMA journal_mode=WAL");
    // NORMAL in WAL mode keeps every committed frame across a process crash.
    Exec("PRAGMA synchronous=NORMAL");
    Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)");
    LoadAll();
  } catch (...) {
    sqlite3_close(m_db);
    throw;
  }
}

PrefsStore::~PrefsStore() {
  Commit();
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

void PrefsStore::LoadAll() {
  Statement st(m_db, "SELECT key, kind, value FROM prefs");
  while (sqlite3_step(st.s) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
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
}

const PrefValue* PrefsStore::Find(const std::string& key) const {
  auto it = m_values.find(key);
  return it == m_values.end() ? nullptr : &it->second;
}

void PrefsStore::Set(const std::string& key, PrefValue value) {
  m_values[key] = value;
  m_pending[key] = std::move(value);
}

void PrefsStore::Delete(const std::string& key) {
  m_values.erase(key);
  m_pending[key] = std::nullopt;
}

void PrefsStore::DeleteAll() {
  m_values.clear();
  m_pending.clear();
  m_clearAll = true;
}

bool PrefsStore::Commit() {
  if (m_pending.empty() && !m_clearAll) return true;
  try {
    Exec("BEGIN IMMEDIATE");
    try {
      if (m_clearAll) Exec("DELETE FROM prefs");
      Statement put(m_db, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
      Statement del(m_db, "DELETE FROM prefs WHERE key = ?1");
      for (const auto& [key, value] : m_pending) {
        sqlite3_stmt* s = value ? put.s : del.s;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
          if (auto* i = std::get_if<int>(&*value)) {
            sqlite3_bind_int(s, 2, kInt);
            sqlite3_bind_int(s, 3, *i);
          } else if (auto* f = std::get_if<float>(&*value)) {
            sqlite3_bind_int(s, 2, kFloat);
            sqlite3_bind_double(s, 3, *f);
          } else {
            const auto& str = std::get<std::string>(*value);
            sqlite3_bind_int(s, 2, kString);
            sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
          }
        }
        if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_db));
      }
      Exec("COMMIT");
    } catch (...) {
      sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("stored preferences not saved: ") + e.what());
    return false;
  }
  m_pending.clear();
  m_clearAll = false;
  return true;
}

}  // namespace eng
