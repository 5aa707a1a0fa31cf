#pragma once
// The unlocked functions and their "new" flags.
#include <map>
#include <vector>

#include "framework/core/Singleton.h"

namespace Game {

class FuncData : public Framework::Singleton<FuncData> {
 public:
  static constexpr const char* KEY_FUNC = "KEY_FUNC";
  static constexpr const char* KEY_FUNC_NEW = "KEY_FUNC_NEW";

  FuncData();

  std::vector<int> m_FuncIds;
  // Stored as a JSON object keyed by the id as text.
  std::map<int, bool> m_FuncNewFlags;

  void Save() const;
  bool IsUnlock(int id) const;
  // Unlocking an unlocked id changes and stores nothing; locking always stores.
  void setValue(int id, bool unlock);
  // False for an id never flagged.
  bool IsNew(int id) const;
  void newFunc(int id);
  void oldFunc(int id);
};

}  // namespace Game
