/*
 * Keeps which function ids are unlocked and which carry the "new" flag, as two collections that do
 * not depend on each other. The constructor loads both, the queries read memory, and a change made
 * through the methods here ends in Save(), which writes both whole.
 */
#include "data/player/FuncData.h"

#include <algorithm>
#include <string>

#include "data/player/StoredList.h"
#include "engine/core/Log.h"

namespace Game {

FuncData::FuncData() {
  if (auto stored = StoredList::Read<std::vector<int>>(KEY_FUNC)) m_FuncIds = std::move(*stored);
  if (auto stored = StoredList::Read<std::map<std::string, bool>>(KEY_FUNC_NEW)) {
    for (const auto& [key, flag] : *stored) {
      try {
        size_t used = 0;
        // stoi stops at the first character that is no digit, so "12a" gives 12 with used at 2
        // while the key has 3 characters; comparing the two rejects it.
        int id = std::stoi(key, &used);
        if (used != key.size()) throw std::invalid_argument(key);
        m_FuncNewFlags[id] = flag;
      } catch (const std::exception&) {
        StoredList::KeepStale(KEY_FUNC_NEW);
        eng::Log::Warning("stored function flag '" + key + "' names no function id; skipped");
      }
    }
  }
}

void FuncData::Save() const {
  StoredList::Write(KEY_FUNC, m_FuncIds);
  std::map<std::string, bool> flags;
  for (const auto& [id, flag] : m_FuncNewFlags) flags[std::to_string(id)] = flag;
  StoredList::Write(KEY_FUNC_NEW, flags);
}

bool FuncData::IsUnlock(int id) const { return std::find(m_FuncIds.begin(), m_FuncIds.end(), id) != m_FuncIds.end(); }

void FuncData::setValue(int id, bool unlock) {
  if (unlock) {
    // Keeps a second unlock from listing the id twice; locking erases one entry only.
    if (IsUnlock(id)) return;
    m_FuncIds.push_back(id);
  } else {
    auto it = std::find(m_FuncIds.begin(), m_FuncIds.end(), id);
    if (it != m_FuncIds.end()) m_FuncIds.erase(it);
  }
  Save();
}

bool FuncData::IsNew(int id) const {
  auto it = m_FuncNewFlags.find(id);
  return it != m_FuncNewFlags.end() && it->second;
}

void FuncData::newFunc(int id) {
  m_FuncNewFlags[id] = true;
  Save();
}

void FuncData::oldFunc(int id) {
  m_FuncNewFlags[id] = false;
  Save();
}

}  // namespace Game
