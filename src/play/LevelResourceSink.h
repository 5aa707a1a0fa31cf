#pragma once
// Credits the resources the board's pops earn to the level being played (GameData), and
// tells the in-level menu through GameResChangeEvent. Installed while a level is active.
#include "board/BoardResourceSink.h"

namespace Game {

class LevelResourceSink : public BoardResourceSink {
 public:
  int level() const override;
  int GetResAddCount(int resId) const override;
  void AddGameRes(int resId, int amount) override;
  void AddGameResPlus(int resId, int bonus) override;
  void PostGameResChange() override;
};

}  // namespace Game
