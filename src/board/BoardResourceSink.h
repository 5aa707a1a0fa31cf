#pragma once
// The part of the current level data that the board credits resources to. Player data
// implements it (GameData); tests record.
namespace Game {

class BoardResourceSink {
 public:
  virtual ~BoardResourceSink() = default;
  // The level being played (1-based); read when a bubble credits a resource.
  virtual int level() const = 0;
  // The fight line-up's bonus per credited resource of that id; 0 without pets for it.
  virtual int GetResAddCount(int resId) const = 0;
  // Adds a resource the board won in this level (kept until the level ends).
  virtual void AddGameRes(int resId, int amount) = 0;
  // Adds the pets' bonus part of a credited resource, kept apart from AddGameRes.
  virtual void AddGameResPlus(int resId, int bonus) = 0;
  // Posts GameResChangeEvent.
  virtual void PostGameResChange() = 0;
};

}  // namespace Game
