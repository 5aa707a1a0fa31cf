#pragma once
// How a UI guide ends: a tap anywhere (Common) or only on its target, which the tap reaches
// (Pass).

namespace Game::GuideType {

constexpr int Common = 0;
constexpr int Pass = 1;

}  // namespace Game::GuideType
