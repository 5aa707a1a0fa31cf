#pragma once
// Ids of the pooled board effects that bubble and chain reactions request.
namespace Game::EffectType {

constexpr int Pop = 0;
constexpr int PopIce = 1;
constexpr int Lightning = 3;
constexpr int Arrow = 4;
constexpr int StarDrop = 6;
constexpr int PopDragon = 7;
constexpr int PopBomb = 8;
constexpr int PopChain = 9;
constexpr int RandomFog = 10;
constexpr int PopLightning = 11;
constexpr int DragonFly = 12;
constexpr int PopSpine = 14;
constexpr int DirtFade = 15;
constexpr int PopStone = 17;
constexpr int Add2 = 18;
constexpr int Del2 = 19;
constexpr int Cloud = 20;
constexpr int Rebound = 21;

}  // namespace Game::EffectType
