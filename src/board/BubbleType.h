/*
 * Numbers the bubble kinds as plain int constants. Level layouts refer to kinds by these values,
 * so renumbering one changes what an existing layout means.
 */
#pragma once
// Bubble kind ids of level layouts, the launcher and the editor palette; 0 is an empty cell.
namespace Game::BubbleType {

constexpr int BUBBLE_BLUE = 1;
constexpr int BUBBLE_PURPLE = 2;
constexpr int BUBBLE_RED = 3;
constexpr int BUBBLE_GREEN = 4;
constexpr int BUBBLE_YELLOW = 5;
// The dragons repeat the colour order 1 to 5 shifted by 5: red is 3, its dragon 8.
constexpr int BUBBLE_DRAGON_BLUE = 6;
constexpr int BUBBLE_DRAGON_PURPLE = 7;
constexpr int BUBBLE_DRAGON_RED = 8;
constexpr int BUBBLE_DRAGON_GREEN = 9;
constexpr int BUBBLE_DRAGON_YELLOW = 10;
constexpr int BUBBLE_JIA_RED = 11;
constexpr int BUBBLE_JIAN_PURPLE = 12;
constexpr int BUBBLE_LIGHTNING = 13;
constexpr int BUBBLE_JIANTOU_RIGHT = 14;
constexpr int BUBBLE_JIANTOU_LEFT = 15;
constexpr int BUBBLE_JIANTOU_RIGHTUP = 16;
constexpr int BUBBLE_JIANTOU_LEFTUP = 17;
constexpr int BUBBLE_ICE = 18;
constexpr int BUBBLE_RANDOM = 19;
constexpr int BUBBLE_STONE = 20;
constexpr int BUBBLE_SPINE = 21;
constexpr int BUBBLE_BOMB = 22;
constexpr int BUBBLE_RAINBOW = 24;
constexpr int BUBBLE_FIRE = 25;
constexpr int BUBBLE_CLOUD = 26;
constexpr int BUBBLE_BOSS = 27;
constexpr int BUBBLE_BOSSBODY = 28;
// GetReboundLine stretches a mirror's faces over others of its kind: 29 along the row, 30 towards
// upper right and lower left, 31 towards upper left and lower right.
constexpr int BUBBLE_REBOUND_H = 29;
constexpr int BUBBLE_REBOUND_LU = 30;
constexpr int BUBBLE_REBOUND_RU = 31;
constexpr int BUBBLE_TRANSPARENT = 32;

}  // namespace Game::BubbleType
