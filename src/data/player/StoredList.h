#pragma once
// Lists of records kept as JSON text under one stored key, one object per record with its
// fields as members in declaration order. A record type opts in with GAME_STORED_RECORD;
// members missing from a stored object keep the record's defaults, so older saves load.
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

// Conversions for any nlohmann JSON flavour (the ordered one keeps the member order).
#define GAME_STORED_RECORD(Type, ...)                                                                              \
  template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
  void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                                      \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                                       \
  }                                                                                                                \
  template <class BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
  void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                                    \
    const Type nlohmann_json_default_obj{};                                                                        \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))                        \
  }

namespace Game {

class StoredList {
  static void KeepUnreadable(const std::string& key, const std::string& text, const std::string& why) {
    std::string slot = eng::PlayerPrefs::KeepAside(BackupKey(key), text);
    eng::Log::Warning(
        eng::Format("stored list {0} is unreadable ({1}); kept as {2}, starting from defaults", key, why, slot));
  }

 public:
  // Where unreadable text is kept: the stored value's own convention, "<key>.unreadable".
  static std::string BackupKey(const std::string& key) { return key + ".unreadable"; }

  // Where records that no longer match the tables are kept before they are dropped.
  static std::string StaleKey(const std::string& key) { return key + ".stale"; }

  // The value stored under key; none when the key is absent, empty or JSON null. Text that
  // does not read as T, or a value of another kind than text, is copied under BackupKey
  // (a numbered slot when earlier copies are there) with a warning before none is
  // returned, so the defaults the caller then builds never silently replace progress.
  template <class T>
  static std::optional<T> Read(const std::string& key) {
    if (eng::PlayerPrefs::HasKey(key) && !eng::PlayerPrefs::HasString(key)) {
      KeepUnreadable(key, eng::PlayerPrefs::AsText(key), "a number where a list is kept");
      return std::nullopt;
    }
    std::string text = eng::PlayerPrefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
      auto j = nlohmann::json::parse(text);
      if (j.is_null()) return std::nullopt;
      return j.template get<T>();
    } catch (const std::exception& e) {
      KeepUnreadable(key, text, e.what());
      return std::nullopt;
    }
  }

  // Before a caller drops stored records that no longer match the tables: the whole stored
  // text is kept under StaleKey once, with a warning.
  static void KeepStale(const std::string& key) {
    std::string slot = eng::PlayerPrefs::KeepAside(StaleKey(key), eng::PlayerPrefs::GetString(key));
    eng::Log::Warning(
        eng::Format("stored list {0} holds records the tables no longer know; kept whole as {1}", key, slot));
  }

  template <class T>
  static void Write(const std::string& key, const T& value) {
    eng::PlayerPrefs::SetString(key, nlohmann::ordered_json(value).dump());
  }
};

}  // namespace Game
