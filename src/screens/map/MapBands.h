#pragma once
// The clouds and the fog keep an object only for the bands near the view: this walks the
// bands once a scroll, giving a pooled object to each band that came near and taking it
// back from each that left.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/pool/TransformPool.h"

namespace Game::MapBands {

// near(y) says whether a band's height is near the view; show(i) gives band i its object.
template <class Near, class Show>
void Sync(const std::vector<eng::Vector3>& positions, std::vector<eng::Handle<eng::Transform>>& objects,
          Framework::TransformPool* pool, Near near, Show show) {
  for (size_t i = 0; i < positions.size(); ++i) {
    bool isNear = near(positions[i].y);
    if (isNear && !objects[i]) {
      show(static_cast<int>(i));
    } else if (!isNear && objects[i]) {
      if (pool) pool->Release(objects[i].get());
      objects[i] = {};
    }
  }
}

}  // namespace Game::MapBands
