#pragma once
// One persistent value under a key of the stored preferences: read once when made (the
// default while the key is absent), written back on every assignment. Integers, floats and
// strings are stored as such; 64-bit integers as decimal text (date-time ticks stay exact);
// bools as "True"/"False"; any other type as JSON text (a new T when absent, the default
// unused). A stored text that does not parse is kept under "<key>.unreadable" and the value
// falls back as for an absent key, with a warning.
#include <cstdint>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Game::Framework {

namespace storage_detail {
bool ParseInt64(const std::string& text, int64_t& out);
bool ParseBool(const std::string& text, bool& out);
// Inline: the platform library itself must not depend on the preference store.
inline void KeepUnreadable(const std::string& key, const std::string& text, const char* what) {
  std::string slot = eng::PlayerPrefs::KeepAside(key + ".unreadable", text);
  eng::Log::Warning(eng::Format("stored value {0} is not {1}; using its default (kept as {2})", key, what, slot));
}
}  // namespace storage_detail

template <class T>
class StorageData {
 public:
  // Called with the new value on assignment (see SetNotifyEnable); multicast.
  eng::Event<T> onDataChange;

  StorageData(std::string key, T defaultValue) : m_StorageKey(std::move(key)), m_DefaultValue(std::move(defaultValue)) {
    Init();
  }

  const T& value() const { return m_Value; }
  // Writes even when the value is unchanged. The callback runs before the write (a callback
  // reading the preference directly still sees the old text); one that throws is logged and
  // does not stop the write.
  void SetValue(T v) {
    m_Value = std::move(v);
    if (!m_NotifyEnable && onDataChange) eng::Guarded("StorageData", [&] { onDataChange.Invoke(m_Value); });
    Save();
  }
  StorageData& operator=(T v) {
    SetValue(std::move(v));
    return *this;
  }

  // True: assignments are silent and only NotifyDataChange calls back.
  void SetNotifyEnable(bool enable) { m_NotifyEnable = enable; }
  void NotifyDataChange() {
    if (m_NotifyEnable && onDataChange) onDataChange.Invoke(m_Value);
  }

  // Writes the value without notifying.
  void Save() const {
    using eng::PlayerPrefs;
    if constexpr (std::is_same_v<T, int32_t>) PlayerPrefs::SetInt(m_StorageKey, m_Value);
    else if constexpr (std::is_same_v<T, float>) PlayerPrefs::SetFloat(m_StorageKey, m_Value);
    else if constexpr (std::is_same_v<T, std::string>) PlayerPrefs::SetString(m_StorageKey, m_Value);
    else if constexpr (std::is_same_v<T, int64_t>) PlayerPrefs::SetString(m_StorageKey, std::to_string(m_Value));
    else if constexpr (std::is_same_v<T, bool>) PlayerPrefs::SetString(m_StorageKey, m_Value ? "True" : "False");
    else PlayerPrefs::SetString(m_StorageKey, nlohmann::json(m_Value).dump());
  }

  const std::string& key() const { return m_StorageKey; }

 private:
  void Init() {
    using eng::PlayerPrefs;
    if constexpr (std::is_same_v<T, int32_t>) {
      m_Value = PlayerPrefs::GetInt(m_StorageKey, m_DefaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
      m_Value = PlayerPrefs::GetFloat(m_StorageKey, m_DefaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
      m_Value = PlayerPrefs::GetString(m_StorageKey, m_DefaultValue);
    } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, bool>) {
      m_Value = m_DefaultValue;
      if (!PlayerPrefs::HasKey(m_StorageKey)) return;
      std::string text = PlayerPrefs::GetString(m_StorageKey);
      bool ok;
      if constexpr (std::is_same_v<T, int64_t>) ok = storage_detail::ParseInt64(text, m_Value);
      else ok = storage_detail::ParseBool(text, m_Value);
      if (!ok) {
        m_Value = m_DefaultValue;
        storage_detail::KeepUnreadable(m_StorageKey, text, std::is_same_v<T, bool> ? "a bool" : "an integer");
      }
    } else {
      m_Value = T();
      if (PlayerPrefs::HasKey(m_StorageKey) && !PlayerPrefs::HasString(m_StorageKey)) {
        storage_detail::KeepUnreadable(m_StorageKey, PlayerPrefs::AsText(m_StorageKey), "JSON text");
        return;
      }
      std::string text = PlayerPrefs::GetString(m_StorageKey);
      if (text.empty()) return;
      try {
        auto j = nlohmann::json::parse(text);
        if (!j.is_null()) m_Value = j.template get<T>();
      } catch (const std::exception&) {
        m_Value = T();
        storage_detail::KeepUnreadable(m_StorageKey, text, "JSON");
      }
    }
  }

  std::string m_StorageKey;
  T m_DefaultValue;
  bool m_NotifyEnable = false;
  T m_Value{};
};

}  // namespace Game::Framework
