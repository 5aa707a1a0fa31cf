#pragma once
// The stars of a won level flying onto its map node and on to the star button: each star
// pops up above the map in a zigzag row, curves onto its place on the node, then flies to
// the button. The owner hears of each arrival on the node.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/pool/TfObject.h"
#include "framework/pool/TransformPool.h"

namespace Game {

class StarEffectController : public Framework::TfObject {
 public:
  static constexpr const char* kStarSound = "Audio/hall/star_get";

  // Where star i of count starts, in the effect root's space.
  static eng::Vector3 StartPosition(int i, int count);
  // onComplete(i) runs as star i reaches its place on the node.
  void ShowEffect(int count, const std::vector<eng::Transform*>& starPosList, eng::Vector3 endPosition,
                  std::function<void(int)> onComplete);

  eng::CanvasGroup* mask() const { return m_Mask.get(); }

 protected:
  void OnInit() override;

 private:
  std::unique_ptr<Framework::TransformPool> m_StarPool;
  eng::Handle<eng::CanvasGroup> m_Mask;
};

}  // namespace Game
