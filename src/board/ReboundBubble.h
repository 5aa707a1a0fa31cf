#pragma once
// The base of the mirror kinds: a band between two parallel faces that bounces the aim.
// Mirrors cannot be struck, burnt or blasted; they leave by falling and shatter on the
// ground at once.
#include <array>

#include "board/Bubble.h"

namespace Game {

class ReboundBubble : public Bubble {
 public:
  // Face 1 runs from [0] to [1], face 2 from [2] to [3]; cap 1 joins [0] and [2], cap 2
  // joins [1] and [3].
  using Lines = std::array<eng::Vector3, 4>;

  eng::Handle<eng::Transform> m_body;  // the child "Body", turned to the kind's angle

  void OnInit() override;
  float collideWidth() const override { return Width * COLLIDE_WITH_PERCENT; }
  BubbleEventPtr OnDrop(BubbleMap& bubbleMap) override { return MakeFallEvent(bubbleMap); }
  BubbleEventPtr OnLightning(BubbleMap&) override { return nullptr; }
  BubbleEventPtr OnBurn(BubbleMap&) override { return nullptr; }
  BubbleEventPtr OnBomb(BubbleMap&) override { return nullptr; }

  // The mirror lines around the current local position of the scene object.
  eng::Vector3 ReboundLine1P1() const { return LinesAround(LocalCentre())[0]; }
  eng::Vector3 ReboundLine1P2() const { return LinesAround(LocalCentre())[1]; }
  eng::Vector3 ReboundLine2P1() const { return LinesAround(LocalCentre())[2]; }
  eng::Vector3 ReboundLine2P2() const { return LinesAround(LocalCentre())[3]; }
  // The same lines around any centre (the board uses the cell's rest position).
  virtual Lines LinesAround(eng::Vector3 centre) const = 0;
  // Rotation of "Body" about the view axis, degrees.
  virtual float BodyAngle() const = 0;

 protected:
  bool ShattersOnGround() const override { return true; }
  void DoOnGround(BubbleMap& bubbleMap) override;
  // The square of half-side W around centre, turned by degrees.
  static Lines TurnedSquare(eng::Vector3 centre, float degrees);

 private:
  eng::Vector3 LocalCentre() const;
};

}  // namespace Game
