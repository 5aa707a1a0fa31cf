#pragma once
// Components whose opacity an animation clip's "alpha" track may drive (UI graphics
// implement it; sprite renderers are driven directly).
namespace eng {

class IAnimatedAlpha {
 public:
  virtual ~IAnimatedAlpha() = default;
  virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace eng
