#pragma once
// What a localised image element needs of the image widget on its object.
#include <memory>

namespace eng {
class Sprite;
}

namespace Game::Framework {

class II18nImageWidget {
 public:
  virtual ~II18nImageWidget() = default;
  virtual void SetI18nSprite(const std::shared_ptr<eng::Sprite>& sprite) = 0;
  virtual void SetNativeSize() {}
};

}  // namespace Game::Framework
