#pragma once
// The shape of a guide's highlight hole.

namespace Game::MaskType {

constexpr int Rect = 0;
constexpr int Circle = 1;
constexpr int None = 2;

}  // namespace Game::MaskType
