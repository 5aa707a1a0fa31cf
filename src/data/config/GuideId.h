/*
 * Fixed numbers for tutorial guides: 0 to 15 run without a gap, while the guides for the four
 * single skill bubbles sit apart at 100 to 103.
 */
#pragma once
// The tutorial guides of the screens.
#include <cstdint>

namespace Game::Enum {

enum class GuideId : int32_t {
  Start = 0,
  Star = 1,
  Gift = 2,
  Fight = 3,
  Skill = 4,
  Pet = 5,
  Achievement = 6,
  LifeDescription = 7,
  LevelMenuTop = 8,
  LevelMenuBottom = 9,
  LevelStart = 10,
  GameTopMenu = 11,
  GameBottomMenu = 12,
  SkillBubbleBtn = 13,
  Restart = 14,
  HallLeftMenu = 15,
  SkillBubbleBomb = 100,
  SkillBubbleFire = 101,
  SkillBubbleRainbow = 102,
  SkillBubbleLightning = 103,
};

}  // namespace Game::Enum
