#pragma once
// A greedy player of one level on the game's own board, launcher, next-colour strategy and
// shot handlers, headless on the manual clock. Each shot it tries a fan of aims for the
// current and the prepared bubble, follows the board's aim path to the landing cell, and
// fires the aim whose landing pops and drops the most (freed dragons first). The level
// generator sizes shots and star thresholds from its plays; the bot test holds the
// committed levels to them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/LevelConfig.h"
#include "framework/core/Vector2Int.h"

namespace level_bot {

struct Outcome {
  int level = 0;
  int seed = 0;
  bool won = false;
  int shotsUsed = 0;
  int shotsAllowed = 0;
  int score = 0;
  int stars = 0;  // 0 when lost
  int bubblesLeft = 0;
};

// Stars for a score as the game gives them: strictly above each threshold.
int StarsFor(const Game::LevelConfig& cfg, int score);

class LevelBot {
 public:
  LevelBot();
  ~LevelBot();
  LevelBot(const LevelBot&) = delete;
  LevelBot& operator=(const LevelBot&) = delete;

  // Plays the level to its end with the given random seed. shotLimit > 0 replaces the
  // layout's shot count (the generator measures how many shots a win takes).
  Outcome Play(const Game::LevelConfig& cfg, int seed, int shotLimit = 0);
  // The cell a shot of the opening board lands in when fired at degrees (0 right, 90 up).
  std::optional<Game::Vector2Int> LandingAt(const Game::LevelConfig& cfg, float degrees);
  // Board rules that need the built board: the level's first preset bubble can pop a group.
  std::vector<std::string> CheckOnBoard(const Game::LevelConfig& cfg);

 private:
  struct Scene;
  std::unique_ptr<Scene> m_scene;
};

}  // namespace level_bot
