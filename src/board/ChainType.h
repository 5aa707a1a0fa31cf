/*
 * The factory and ConnectChain write these ids as plain numbers, so a changed value must be
 * changed there too. Bubble ids have to stay below 100: 2105 is link 2100 over bubble 5.
 */
#pragma once
// Chain kind ids, multiples of 100; a layout cell holds chain id + bubble id.
namespace Game::ChainType {

constexpr int LOCK_LEFT_RIGHT_TWO = 1000;
constexpr int LOCK_LEFTUP_RIGHTDOWN_TWO = 1100;
constexpr int LOCK_LEFTDOWN_RIGHTUP_TWO = 1200;
constexpr int LOCK_LEFT_ONE = 1300;
constexpr int LOCK_RIGHT_ONE = 1400;
constexpr int LOCK_LEFT_UP_ONE = 1500;
constexpr int LOCK_RIGHT_UP_ONE = 1600;
constexpr int LOCK_LEFT_DOWN_ONE = 1700;
constexpr int LOCK_RIGHT_DOWN_ONE = 1800;
constexpr int LOCK_LEFTUP_RIGHTUP_TWO = 1900;
constexpr int LOCK_LEFTDOWN_RIGHTDOWN_TWO = 2000;
constexpr int CHAIN_MID_LEFT_RIGHT = 2100;
// Links are named by one end: 2200 also opens right down, 2300 left down.
constexpr int CHAIN_MID_LEFTUP = 2200;
constexpr int CHAIN_MID_RIGHTUP = 2300;
constexpr int CHAIN_END_RIGHT = 2400;
constexpr int CHAIN_END_LEFT = 2500;
constexpr int CHAIN_END_LEFT_UP = 2600;
constexpr int CHAIN_END_RIGHT_UP = 2700;
constexpr int CHAIN_END_LEFT_DOWN = 2800;
constexpr int CHAIN_END_RIGHT_DOWN = 2900;

}  // namespace Game::ChainType
