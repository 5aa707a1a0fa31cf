#pragma once
// The one combo popup: a new combo restarts it with the new number.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace Game {

class ComboEffectHandler {
 public:
  explicit ComboEffectHandler(eng::Transform* transform);
  // Leaving the level hides a popup still showing.
  ~ComboEffectHandler();
  void PlayCombo(eng::Vector3 localPosition, int count);
  const std::string& text() const { return m_text; }
  eng::Transform* transform() const { return m_transform.get(); }
  std::function<void(const std::string&)> m_playSfx;

 private:
  eng::Handle<eng::Transform> m_transform;
  eng::Handle<eng::GameObject> m_popup;
  std::string m_text;
};

}  // namespace Game
