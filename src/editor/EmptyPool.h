#pragma once
// The pool of the editor's empty-cell markers: clones of the hidden template "Empty" under
// the board container; a released marker is deactivated and kept for the next Get.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Game {

class EmptyPool {
 public:
  explicit EmptyPool(eng::GameObject* source) : m_source(source) {}

  // A released marker, or a new clone; under the template's parent with its scale, active.
  eng::Transform* Get();
  void Release(eng::Transform* target);
  int releasedCount() const { return static_cast<int>(m_pool.size()); }

 private:
  eng::Handle<eng::GameObject> m_source;
  std::vector<eng::Handle<eng::Transform>> m_pool;
};

}  // namespace Game
