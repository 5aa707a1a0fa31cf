#pragma once
// One level's node on the map: its number, its pass sign (locked, open, passed) and its
// three stars. The map hands it out from a pool and names it "LevelItem{level}" while it
// shows a level, so the tutorial can find level 1's node by path.
#include <array>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/pool/PoolObject.h"
#include "framework/ui/SwitchLayout.h"
#include "framework/ui/Tab.h"

namespace Game {

class LevelItem : public Framework::PoolObject {
 public:
  enum PassSign { Locked = 0, Open = 1, Passed = 2 };

  eng::Handle<eng::Button> button;
  // Declared by the node's data model; nothing sets or reads it.
  int passType = 0;
  eng::Action<int> m_levelClickEvent;

  void SetLevelInfo(int level, bool isUnLock, bool isPass, int starCount);
  void SetStarEmpty();
  void SetStarActive(int index);
  std::vector<eng::Transform*> GetStarPosList() const;
  void SetClickEvent(eng::Action<int> onLevelClick) { m_levelClickEvent = std::move(onLevelClick); }
  void DoLevelUnlock();

  int level() const { return m_level; }
  int passSign() const { return m_passSign ? m_passSign->activeIndex() : -1; }
  // Lit stars (shown and on).
  int litStars() const;
  eng::Text* levelText() const { return m_textMeshLevel.get(); }

 protected:
  void OnInit() override;

 private:
  void OnClick();

  eng::Handle<eng::Text> m_textMeshLevel;
  eng::Handle<Framework::SwitchLayout> m_passSign;
  std::array<eng::Handle<Framework::Tab>, 3> m_levelStars{};
  std::array<eng::Handle<eng::Transform>, 3> m_levelStarList{};
  int m_level = 0;
};

}  // namespace Game
