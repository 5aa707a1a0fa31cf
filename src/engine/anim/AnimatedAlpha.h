#pragma once
// Components whose opacity an animation clip's "alpha" track may drive (UI graphics
// implement it; sprite renderers are driven directly).
namespace eng {

class IAnimatedAlpha {
 public:
  virtual ~IAnimatedAlpha() = default;
  // Called every frame a clip's alpha track runs, with 0..1; applies it at once.
  virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace eng
