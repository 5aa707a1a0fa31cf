/*
 * Runs the listed actions each time the adapter's update hook fires; OnInit sets that hook and
 * OnDestroy clears it. A removal during a pass only marks its entry, and Compact erases the marked
 * ones once the outermost pass has ended.
 */
#include "framework/core/UpdateManager.h"

#include <algorithm>

#include "engine/core/App.h"

namespace Game::Framework {

void UpdateManager::OnInit() { adapter()->update = ENG_METHOD(this, Update); }

void UpdateManager::OnDestroy() {
  if (ComponentAdapter* a = adapter()) a->update = nullptr;
}

void UpdateManager::AddUpdate(eng::Action<> update) {
  // A marked entry does not count as listed, so an action removed and added again during a pass
  // gets a new entry at the end.
  if (!update || Contains(update)) return;
  m_Updates.push_back({std::move(update), false});
}

void UpdateManager::RemoveUpdate(const eng::Action<>& update) {
  for (auto it = m_Updates.begin(); it != m_Updates.end(); ++it) {
    if (it->removed || !(it->action == update)) continue;
    if (m_passDepth > 0) {
      // Marked only, so the pass keeps its place.
      it->removed = true;
      m_dirty = true;
    } else {
      m_Updates.erase(it);
    }
    return;
  }
}

bool UpdateManager::Contains(const eng::Action<>& update) const {
  return std::any_of(m_Updates.begin(), m_Updates.end(),
                     [&](const Entry& e) { return !e.removed && e.action == update; });
}

size_t UpdateManager::count() const {
  return static_cast<size_t>(
      std::count_if(m_Updates.begin(), m_Updates.end(), [](const Entry& e) { return !e.removed; }));
}

void UpdateManager::Update() {
  ++m_passDepth;
  for (size_t i = 0; i < m_Updates.size(); ++i) {
    if (m_Updates[i].removed) continue;
    const eng::Action<>& action = m_Updates[i].action;
    eng::Guarded("UpdateManager", [&] { action(); });
  }
  // A nested pass must not compact: erasing would shift the entries the outer loop is still
  // indexing.
  if (--m_passDepth == 0 && m_dirty) Compact();
}

void UpdateManager::Compact() {
  std::erase_if(m_Updates, [](const Entry& e) { return e.removed; });
  m_dirty = false;
}

}  // namespace Game::Framework
