#pragma once
// The part of the current level data that the board credits resources to. Player data
// implements it (GameData); tests record.
namespace Game {

class BoardResourceSink {
 public:
  virtual ~BoardResourceSink() = default;
  virtual int level() const = 0;
  virtual int GetResAddCount(int resId) const = 0;
  virtual void AddGameRes(int resId, int amount) = 0;
  virtual void AddGameResPlus(int resId, int bonus) = 0;
  // Posts GameResChangeEvent.
  virtual void PostGameResChange() = 0;
};

}  // namespace Game
