#pragma once
// Stored preferences: int, float and string values by key, kept in SQLite (WAL) in the
// data folder. The sets of one frame commit in one transaction at frame end, and at pause
// and quit, so a crash loses at most one frame. Main thread only.
#include <string>
#include <vector>

namespace eng {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  // Whether the key holds a string (not an int or a float).
  static bool HasString(const std::string& key);
  // The stored value as text, whatever its kind; empty when absent.
  static std::string AsText(const std::string& key);
  // Every stored key, sorted.
  static std::vector<std::string> Keys();
  // Keeps text under slot, or "<slot>.2", "<slot>.3"... when earlier copies hold other
  // text, so no earlier copy is lost; a copy of the same text is not made twice. Returns
  // the key used.
  static std::string KeepAside(const std::string& slot, const std::string& text);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Commits pending sets now.
  static void Save();
  // Opens the store in another folder (tests; the game uses the data folder).
  static void Open(const std::string& folder);
  static void Close();
  // The store file inside a folder ("prefs.sqlite3").
  static std::string StoreFile(const std::string& folder);
  // Sets made since the last commit.
  static int pendingCount();
};

}  // namespace eng
