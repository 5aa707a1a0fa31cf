#pragma once
// One ordered list of per-frame actions, run in the order they were added. An action added
// during a pass runs later in the same pass; one removed during a pass is not called again,
// and the entries after it still are.
#include <deque>

#include "engine/core/Delegate.h"
#include "framework/core/MonoSingleton.h"

namespace Game::Framework {

class UpdateManager : public MonoSingleton<UpdateManager> {
 public:
  // Appends unless an equal action is listed.
  void AddUpdate(eng::Action<> update);
  // Removes the first equal action, if any.
  void RemoveUpdate(const eng::Action<>& update);
  bool Contains(const eng::Action<>& update) const;
  size_t count() const;

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  struct Entry {
    eng::Action<> action;
    bool removed = false;
  };
  void Update();
  void Compact();

  // A deque: entries appended during a pass leave the running one in place.
  std::deque<Entry> m_Updates;
  int m_passDepth = 0;
  bool m_dirty = false;
};

}  // namespace Game::Framework
