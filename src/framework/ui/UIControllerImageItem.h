/*
 * Links one image to one controller and holds the sprites it can show; the controller calls Apply,
 * which reads the index back through the handle.
 */
#pragma once
// An image whose sprite follows a controller's state: sprites[index], else spriteDefault.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"

namespace Game::Framework {

// Just named here, because UIController.h includes this header.
class UIController;

class UIControllerImageItem : public eng::Component {
  ENG_COMPONENT(UIControllerImageItem)

 public:
  eng::Handle<UIController> controller;
  std::vector<std::shared_ptr<eng::Sprite>> sprites;
  eng::Handle<eng::Image> image;
  std::shared_ptr<eng::Sprite> spriteDefault;

  void Apply();

  static void DescribeFields(eng::FieldList<UIControllerImageItem>& f);
  // The sprites belong to no node, so just the two links into the tree are remapped.
  void OnCloned(const eng::CloneMap& map) override {
    map.Remap(controller);
    map.Remap(image);
  }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
