#pragma once
// The shot token of a Jia or Jian bubble: a pooled copy of its template flies from the
// bubble to the launcher on a curve, then calls the end callback (the board changes the
// shot count there).
#include <functional>
#include <memory>
#include <vector>

#include "board/ObjectPool.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace Game {

class AddOrDelEffectHandler {
 public:
  explicit AddOrDelEffectHandler(eng::Transform* source);
  ~AddOrDelEffectHandler();

  // World positions.
  void PlayEffect(eng::Vector3 fromPosition, eng::Vector3 toPosition, std::function<void()> endCallback);
  int MadeCount() const { return m_addOrDelPool.countAll; }
  int IdleCount() const { return m_addOrDelPool.countInactive(); }

  eng::Handle<eng::Transform> m_addOrDelSource;

 private:
  // Weak handles: the copies are scene objects under the template's parent.
  ObjectPool<eng::Handle<eng::GameObject>> m_addOrDelPool;
  struct Flight {
    eng::Handle<eng::GameObject> token;
    std::shared_ptr<std::function<void()>> end;
  };
  std::vector<Flight> m_flying;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace Game
