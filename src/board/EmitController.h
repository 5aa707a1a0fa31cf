#pragma once
// What the board uses of the launcher: its aim particle and the node its bubbles sit under.
namespace eng {
class Transform;
}

namespace Game {

class EmitController {
 public:
  virtual ~EmitController() = default;
  // Turns the aim particle to a local z rotation in degrees; nothing without a current bubble.
  virtual void ShowBubbleParticle(float localRotation) = 0;
  // Hides the aim particle; called when the aim ends or the shot leaves.
  virtual void HideBubbleParticle() = 0;
  // The node the launcher's bubbles sit under; null once the scene is gone.
  virtual eng::Transform* GetEmitContainer() = 0;
};

}  // namespace Game
