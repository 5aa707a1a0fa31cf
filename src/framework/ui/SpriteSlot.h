#pragma once
// An image whose sprite arrives by an asynchronous load. Every request takes a new
// generation, and an answer for an older one is dropped: a pooled or recycled cell that
// moved on to another item before its first icon arrived never shows the stale icon.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace eng {
class Sprite;
}

namespace Game::Framework {

class SpriteSlot {
 public:
  using Done = std::function<void(std::shared_ptr<eng::Sprite>)>;
  using Loader = std::function<void(const std::string& address, Done done)>;

  SpriteSlot() = default;
  explicit SpriteSlot(eng::Image* image) { Bind(image); }
  SpriteSlot(const SpriteSlot&) = delete;
  SpriteSlot& operator=(const SpriteSlot&) = delete;

  void Bind(eng::Image* image);
  eng::Image* image() const { return m_Image.get(); }

  // The sprite lands on the image when it arrives, unless a later Load or Cancel came
  // first or the image is gone; a failed load sets nothing. A reused cell hides its image
  // meanwhile, so it never shows the icon of what it showed before.
  void Load(const std::string& address, bool hideUntilLoaded = false);
  void Cancel() { ++*m_generation; }
  int generation() const { return *m_generation; }

  // Where every slot's loads go: the asset catalogue, unless a test routes them elsewhere
  // (an empty loader restores the catalogue).
  static void SetLoader(Loader loader);

 private:
  eng::Handle<eng::Image> m_Image;
  std::shared_ptr<int> m_generation = std::make_shared<int>(0);
};

}  // namespace Game::Framework
