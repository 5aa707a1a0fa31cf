#pragma once
// The star that flies to the star bar when the score passes a threshold, over a turning
// glow; both come from pools of copies of their templates ("Star" with child "Sprite",
// and "StarBg").
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Game {

class StarEffectHandler {
 public:
  StarEffectHandler(eng::Transform* star, eng::Transform* starBg);
  // Leaving the level mid-flight hides the flying copies; their callbacks do not run.
  ~StarEffectHandler();
  // Positions local to the templates' parent; endCallback once the star has arrived and faded.
  void PlayEffect(eng::Vector3 fromLocalPosition, eng::Vector3 toLocalPosition, std::function<void()> endCallback);
  int MadeCount() const { return m_made; }

 private:
  eng::GameObject* Take(eng::Transform& source, std::vector<eng::Handle<eng::GameObject>>& pool);
  eng::Handle<eng::Transform> m_starSource;
  eng::Handle<eng::Transform> m_starBgSource;
  std::vector<eng::Handle<eng::GameObject>> m_starPool, m_starBgPool;
  int m_made = 0;
  std::vector<eng::Handle<eng::GameObject>> m_copies;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Game
